// relinkor_derived_texts TEMPLATE OUTPUT: writes TEMPLATE to OUTPUT with each
// placeholder replaced by the list it names, taken from the program's own
// tables (ProgramLists.h), so that the manual pages list the link targets,
// the equalizer values and the export's columns the program has. A
// placeholder the tool does not know stops the build.

#include "Placeholders.h"
#include "ProgramLists.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: relinkor_derived_texts TEMPLATE OUTPUT\n";
        return 2;
    }
    return relinkor::writeExpanded(argv[1], argv[2], relinkor::programLists());
}
