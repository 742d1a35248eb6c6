// The cipher keys of the feed libraries and the settings store's access key. They are settings,
// not constants: the defaults are the values every existing library was written with, and a
// per-user file may give others. That file is separate from the settings store because a new field
// there would change the store's file layout.
//
// File: <config>/ZELK_Did27I/keys.ini, <config> being $XDG_CONFIG_HOME or $HOME/.config, with one
// section [Keys] of name=value lines; names are the library table files ("MATKUMAD7.DBF", ...),
// "NRC2001Opener" and "SettingsStore". A missing file or line gives the default.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zelk {

std::filesystem::path cipher_key_file();
// The key of a library table by its file name (default for the five names, empty for others).
std::string library_cipher_key(std::string_view table_file);
// The key the NRC 2001 opener puts in place of the one chosen by file name.
std::string nrc2001_opener_key();
// The access key every user of the settings store passes.
std::string settings_store_key();

}  // namespace zelk
