#pragma once
// `copy-styles FILE --from DIR --to DIR [--disk-link-styles]
// [--performance-styles]`: backs up the style files the UPS file uses.

#include "cli/Command.h"
#include "core/format/UpsData.h"

namespace relinkor::cli {

class CopyStylesCommand : public Command {
public:
    CopyStylesCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;
    std::string exitStatusText() const override;

private:
    std::string file_;
    std::string from_;
    std::string to_;
    bool diskLinkStyles_ = false;
    bool performanceStyles_ = false;
};

} // namespace relinkor::cli
