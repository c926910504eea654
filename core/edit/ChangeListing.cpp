/*
 * Turns a list of field changes into readable lines in one pass, joining a change to the line
 * before it when both have the same owner. Only neighbours are compared, so an owner whose changes
 * are not adjacent gets several lines.
 */
#include "core/edit/ChangeListing.h"

#include "core/format/Equalizer.h"
#include "core/format/FieldWords.h"
#include "core/format/LinkCode.h"
#include "core/format/LinkWords.h"
#include "core/text/FilledIn.h"
#include "core/view/FieldText.h"

namespace relinkor {

namespace {

// A code without a name of its own is shown by its number, so that an unexpected old value can
// still be read.
std::string linkText(std::uint8_t code) {
    if (isLinkTarget(code) || code == link::kInternalStyle) {
        return linkCodeText(code);
    }
    return filledIn(linkWordOf(LinkWord::Code), {std::to_string(code)});
}

std::string valueText(FieldId field, std::uint8_t value) {
    if (const auto band = bandOfField(field)) {
        return equalizerByteText(*band, value);
    }
    return linkText(value);
}

/// "L-Freq 200Hz -> 400Hz".
std::string changeText(const FieldChange& change) {
    const FieldId field = change.address.field;
    return filledIn(fieldWordOf(FieldWord::Change),
                    {std::string(fieldRow(field).phrase), valueText(field, change.oldValue),
                     valueText(field, change.newValue)});
}

// The index alone is not enough: record 12 and Disk Link Style entry 12 share it and differ only
// in place.
bool sameOwner(const FieldAddress& a, const FieldAddress& b) {
    return fieldRow(a.field).place == fieldRow(b.field).place && a.index == b.index;
}

} // namespace

std::vector<std::string> changeListing(const std::vector<FieldChange>& changes) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (i > 0 && sameOwner(changes[i - 1].address, changes[i].address)) {
            lines.back() += ", " + changeText(changes[i]);
        } else {
            lines.push_back(holderText(changes[i].address) + " " + changeText(changes[i]));
        }
    }
    return lines;
}

} // namespace relinkor
