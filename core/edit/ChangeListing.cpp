#include "core/edit/ChangeListing.h"

#include "core/format/Equalizer.h"
#include "core/format/LinkCode.h"
#include "core/view/GroupLabels.h"

#include <optional>

namespace relinkor {

namespace {

std::string linkText(std::uint8_t code) {
    if (isLinkTarget(code) || code == link::kInternalStyle) {
        return linkCodeText(code);
    }
    return "code " + std::to_string(code);
}

/// The band of an equalizer field.
std::optional<EqBand> bandOf(EditedField field) {
    switch (field) {
    case EditedField::LowFreq:
        return EqBand::LowFreq;
    case EditedField::LowGain:
        return EqBand::LowGain;
    case EditedField::HighFreq:
        return EqBand::HighFreq;
    case EditedField::HighGain:
        return EqBand::HighGain;
    case EditedField::MidiLink:
    case EditedField::StyleLink:
    case EditedField::DiskLinkStyleLink:
        break;
    }
    return std::nullopt;
}

std::string fieldCaption(EditedField field) {
    if (const auto band = bandOf(field)) {
        return equalizerBandCaption(*band);
    }
    switch (field) {
    case EditedField::MidiLink:
        return "midi link";
    case EditedField::StyleLink:
        return "style link";
    default:
        return "link";
    }
}

std::string valueText(EditedField field, std::uint8_t value) {
    if (const auto band = bandOf(field)) {
        return equalizerByteText(*band, value);
    }
    return linkText(value);
}

/// "L-Freq 200Hz -> 400Hz".
std::string changeText(const FieldChange& change) {
    const EditedField field = change.address.field;
    return fieldCaption(field) + " " + valueText(field, change.oldValue) + " -> " +
           valueText(field, change.newValue);
}

std::string ownerText(const FieldAddress& address) {
    if (address.field == EditedField::DiskLinkStyleLink) {
        return "Disk Link Style " + std::to_string(address.index + 1);
    }
    return groupLabels().at(address.index);
}

bool sameOwner(const FieldAddress& a, const FieldAddress& b) {
    const bool aEntry = a.field == EditedField::DiskLinkStyleLink;
    const bool bEntry = b.field == EditedField::DiskLinkStyleLink;
    return aEntry == bEntry && a.index == b.index;
}

} // namespace

std::vector<std::string> changeListing(const std::vector<FieldChange>& changes) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (i > 0 && sameOwner(changes[i - 1].address, changes[i].address)) {
            lines.back() += ", " + changeText(changes[i]);
        } else {
            lines.push_back(ownerText(changes[i].address) + " " + changeText(changes[i]));
        }
    }
    return lines;
}

} // namespace relinkor
