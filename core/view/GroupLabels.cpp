/*
 * Builds the table of labels once, on the first call, and hands out the same one from then on.
 */
#include "core/view/GroupLabels.h"

namespace relinkor {

namespace {
GroupLabels buildGroupLabels() {
    GroupLabels labels;
    std::size_t counter = 0;
    for (char tens = '1'; tens <= '8'; ++tens) {
        for (char units = '1'; units <= '8'; ++units) {
            // Braces make a string of the two characters; parentheses would take the first as a
            // length.
            const std::string digits{tens, units};
            labels[counter] = "A" + digits;
            // Counter 10 is tens 2, units 3: "A23" at 10, "B23" at 74, "C23" at 138.
            labels[counter + 64] = "B" + digits;
            labels[counter + 128] = "C" + digits;
            ++counter;
        }
    }
    return labels;
}
} // namespace

const GroupLabels& groupLabels() {
    static const GroupLabels labels = buildGroupLabels();
    return labels;
}

} // namespace relinkor
