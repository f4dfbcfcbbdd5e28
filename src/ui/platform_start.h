#pragma once

#include <string>

// Covers the start of the platform: while it lives, a fatal message from Qt (a
// platform plugin that is there but cannot start, a platform without screens) ends
// the program with one line of its own and exit status 1 instead of an abort, and
// Qt's other messages are held back, to be passed on when the start has gone well.
class PlatformStart {
  public:
    explicit PlatformStart(std::string platform);
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;
};
