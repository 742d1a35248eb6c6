// The work of the New Operation and Base Operation Info commands, without their dialog.
//
// A new operation gets its folders before its row: a row whose folder could not be made would be an
// operation that every later log-on offers and none can use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "operations/operations_table.h"
#include "platform/channel/user_channel.h"

namespace zelk {

enum class OperationCodeCheck { Free, Taken, Unusable, TableFailed };
// Whether a new operation may take this code (trimmed, compared letter case as typed).
OperationCodeCheck check_new_operation_code(std::string_view code);

// Shows the system's text for an operating-system error code (caption "Hata...", no owner).
void DOSERRMESS(int error_code);

// The New Operation command after its dialog ended with OK: folders, row, current operation,
// registry, library copies. False when it stopped (a message was shown).
bool open_new_operation(const OperationRow& details, WindowHandle shell);
// Copies the ten library tables of the data root into the current operation's root; one box per
// table that could not be copied. False when any failed.
bool VTCOPYTONEWOP(WindowHandle shell);

// The first row of the table (the "Base" operation); nothing when the table cannot be opened.
std::optional<OperationRow> read_base_operation();
// Rewrites the first row with the details (its code unchanged). False when the table failed.
bool write_base_operation(const OperationRow& details);

}  // namespace zelk
