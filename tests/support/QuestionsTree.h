#pragma once
// A small collection for the library's questions, on disk and in a library
// file of its own: one disk mounted ("online") and one in a drawer, gigs with
// a copy, a near-copy (other links and equalizer), another gig, a gig whose
// file went missing, and a gig known only from its last scan; drive roots
// for ZIP and Floppy with a style file no gig uses.
//
//   online/gigs/summer.ups           A11 OPENER  POP1 (ZIP)  INTRO (ZIP)  128
//                                    A12 Café    BALLAD (Floppy)           90
//                                    A13 FINALE  ROCK (ZIP)               140
//                                    DLS 1 POP1 (ZIP)
//   online/gigs/sub/summer-copy.ups  the same bytes
//   online/gigs/summer-relinked.ups  A11's style on Floppy, its equalizer other
//   online/gigs/winter.ups           A11 WINTER JAZZ (ZIP) SNOW (ZIP), else as summer
//   online/gigs/gone.ups             missing; A11 GONE, else as summer
//   drawer/gigs/autumn.ups           offline; A11 AUTUMN OLD (ZIP), else as summer
//   online/zip     (ZIP)     POP1.STL ROCK.STL OLD.STL UNUSED.STL INTRO.MID
//   online/floppy  (Floppy)  BALLAD.STL
//   drawer/zip     (ZIP)     JAZZ.STL

#include "tests/support/FakeDisks.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/UpsFixture.h"

#include <filesystem>
#include <optional>
#include <string>

namespace relinkor::testing {

/// The gig every gig of the tree is made from (summer.ups).
UpsFixture summerGig();

class QuestionsTree {
public:
    /// The library is the user's library of dir/data: the process's
    /// XDG_DATA_HOME points there while the tree lives, so that the command
    /// line finds it.
    QuestionsTree();
    ~QuestionsTree();
    QuestionsTree(const QuestionsTree&) = delete;
    QuestionsTree& operator=(const QuestionsTree&) = delete;

    TempDir dir;
    FakeDisks mounts;
    std::filesystem::path online, drawer;
    std::filesystem::path summer, summerCopy, relinked, winter, gone, autumn;
    std::filesystem::path zip, floppy, drawerZip;
    std::optional<LibraryFixture> library;

private:
    std::optional<std::string> dataHome_;
};

} // namespace relinkor::testing
