/*
 * Sorts fields into the groups a compare reports, and finds a group by its name. A field's place
 * decides first, then its kind, and its id only where the kind leaves the group open.
 */
#include "core/compare/FieldGroups.h"

#include "core/text/TextMatch.h"

namespace relinkor {

FieldGroup fieldGroupOf(FieldId id) {
    const FieldRow& row = fieldRow(id);
    if (row.place == FieldPlace::DiskLinkStyle) {
        return FieldGroup::DiskLinkStyles;
    }
    switch (row.kind) {
    case FieldKind::EqualizerBand:
        return FieldGroup::Equalizer;
    case FieldKind::Tempo:
        return FieldGroup::Tempo;
    case FieldKind::Label:
    case FieldKind::Link:
    case FieldKind::Name:
        break;
    }
    // Labels, links and names reach this point; those not picked out by id here count as
    // Performance.
    if (id == FieldId::Style || id == FieldId::StyleLink) {
        return FieldGroup::Styles;
    }
    if (id == FieldId::MidiSong || id == FieldId::MidiLink) {
        return FieldGroup::Midis;
    }
    return FieldGroup::Performance;
}

std::optional<FieldGroup> fieldGroupByName(std::string_view name) {
    for (const FieldGroupInfo& info : kFieldGroups) {
        if (sameNameIgnoringCase(info.name, name)) {
            return info.group;
        }
    }
    return std::nullopt;
}

} // namespace relinkor
