/*
 * Keeps one entry per model family in a small list, with no duplicate kinds. A later set of the
 * same kind replaces the earlier one.
 */
#include "models/requirement_models.h"

namespace zelk {

void RequirementModels::set(RequirementModelKind kind, RequirementModelEntry entry) {
  for (auto& e : entries_) {
    if (e.first == kind) {
      e.second = std::move(entry);
      return;
    }
  }
  entries_.emplace_back(kind, std::move(entry));
}

const RequirementModelEntry* RequirementModels::find(RequirementModelKind kind) const {
  for (const auto& e : entries_) {
    // An entry that was set but holds an empty function counts as absent.
    if (e.first == kind && e.second) return &e.second;
  }
  return nullptr;
}

// One registry for the whole program, created on first use.
RequirementModels& requirement_models() {
  static RequirementModels models;
  return models;
}

}  // namespace zelk
