#pragma once
// `copy-styles FILE --from DIR --to DIR [--disk-link-styles]
// [--performance-styles]`: backs up the style files the UPS file uses.

#include "cli/Command.h"
#include "core/format/UpsData.h"
#include "core/styles/StyleCopier.h"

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

/// "relinkor-cli: NAME.STL: NOT copied (needed by 3 memories): REASON", the
/// one line about a style file of `set` that was not copied, which `needed`
/// entries of the set name.
std::string notCopiedLine(StyleSet set, const std::string& fileName, std::size_t needed,
                          const std::string& reason);

/// "110 of 111 style files copied.": each file counted once, however many
/// entries need it.
std::string copiedCountText(const StyleFileTally& tally);

} // namespace relinkor::cli
