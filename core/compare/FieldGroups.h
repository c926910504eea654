#pragma once
// The groups in which a compare counts and chooses fields: the names a user
// thinks in ("styles" is a memory's style name and style link).

#include "core/format/RecordFields.h"

#include <array>
#include <optional>
#include <string_view>

namespace relinkor {

enum class FieldGroup { Performance, Styles, Midis, Tempo, Equalizer, DiskLinkStyles };

struct FieldGroupInfo {
    FieldGroup group;
    std::string_view name; // the command line's name, in any letter case
};

/// Every group, in the order the command line lists them.
inline constexpr std::array kFieldGroups{
    FieldGroupInfo{FieldGroup::Performance, "performance"},
    FieldGroupInfo{FieldGroup::Styles, "styles"},
    FieldGroupInfo{FieldGroup::Midis, "midis"},
    FieldGroupInfo{FieldGroup::Tempo, "tempo"},
    FieldGroupInfo{FieldGroup::Equalizer, "equalizer"},
    FieldGroupInfo{FieldGroup::DiskLinkStyles, "dls"},
};

/// The group of field `id`.
FieldGroup fieldGroupOf(FieldId id);

/// The group named `name`, in any letter case.
std::optional<FieldGroup> fieldGroupByName(std::string_view name);

} // namespace relinkor
