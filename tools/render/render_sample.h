// Registration of sample widgets that zelk_render draws to PNG files.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zelk::render {

struct Sample {
  std::string name;  // the PNG file is <name>.png
  std::function<std::unique_ptr<QWidget>()> make;
};

std::vector<Sample>& samples();

struct Registrar {
  Registrar(std::string name, std::function<std::unique_ptr<QWidget>()> make) {
    samples().push_back({std::move(name), std::move(make)});
  }
};

}  // namespace zelk::render

#define ZELK_RENDER_CONCAT2(a, b) a##b
#define ZELK_RENDER_CONCAT(a, b) ZELK_RENDER_CONCAT2(a, b)
// ZELK_RENDER_SAMPLE("settings_dialog", [] { return std::make_unique<...>(); });
#define ZELK_RENDER_SAMPLE(name, factory) \
  static ::zelk::render::Registrar ZELK_RENDER_CONCAT(zelk_render_sample_, __LINE__)(name, factory)
