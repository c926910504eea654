#pragma once
// `diff A B [--tsv | --json] [--fields LIST]`: compares two UPS files memory by
// memory, field by field as raw bytes, and every other byte region by
// region. One line a difference, then the regions' counts and a summary;
// with --tsv a table of memory, field, a and b. The exit status is diff's:
// 0 the same, 1 different, 2 trouble. --json prints the compare as a JSON
// array of one object.

#include "cli/Command.h"
#include "cli/FieldsOption.h"
#include "cli/JsonOption.h"

namespace relinkor::cli {

class DiffCommand : public Command {
public:
    DiffCommand();
    bool answersByStatus() const override { return true; }
    std::string exitStatusText() const override;

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    int compare(std::ostream& out, std::ostream& err);

    std::string a_;
    std::string b_;
    bool tsv_ = false;
    FieldsOption fields_;
    JsonOption json_;
};

/// diff's exit status for trouble: a file that cannot be read, is no UPS file
/// or is larger than the program reads whole.
inline constexpr int kExitDiffTrouble = 2;

} // namespace relinkor::cli
