/*
 * Writes a fixture's bytes to disk and has an OpenFile read them, at once or only after it has
 * reported the change. path_ is built from dir_, so dir_ must stay declared before it.
 */
#include "tests/ui/support/OpenedFixture.h"

#include <QSignalSpy>
#include <QString>
#include <QTest>

namespace relinkor::testing {

OpenedFixture::OpenedFixture(const UpsFixture& fixture, const std::string& name)
    : path_(dir_ / name) {
    fixture.writeTo(path_);
    file.choose(QString::fromStdString(path_.string()));
    file.read();
}

void OpenedFixture::rewrite(const UpsFixture& fixture) {
    fixture.writeTo(path_);
    file.read();
}

void OpenedFixture::changeElsewhere(const UpsFixture& fixture) {
    // Set up before the write so that the signal can't be missed. wait() runs the event loop for
    // up to five seconds; without a signal the test run is aborted.
    QSignalSpy told(&file, &ui::OpenFile::changedElsewhere);
    fixture.writeTo(path_);
    if (!told.wait()) {
        qFatal("the change elsewhere of %s was not told", path_.string().c_str());
    }
    file.read();
}

} // namespace relinkor::testing
