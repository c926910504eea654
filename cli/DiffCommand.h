#pragma once
// `diff A B [--tsv] [--fields LIST]`: compares two UPS files memory by
// memory, field by field as raw bytes, and every other byte region by
// region. One line a difference, then the regions' counts and a summary;
// with --tsv a table of memory, field, a and b. The exit status is diff's:
// 0 the same, 1 different, 2 trouble.

#include "cli/Command.h"
#include "cli/FieldsOption.h"

namespace relinkor::cli {

class DiffCommand : public Command {
public:
    DiffCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    std::string a_;
    std::string b_;
    bool tsv_ = false;
    FieldsOption fields_;
};

/// diff's exit status for trouble: a file that cannot be read or is no UPS file.
inline constexpr int kExitDiffTrouble = 2;

} // namespace relinkor::cli
