#pragma once

#include <string>

// Covers the start of the platform, which Qt reports only by ending the program: while
// it covers, a fatal message from Qt (a platform plugin that is there but cannot
// start, a platform without screens) ends the program with one line of its own and
// exit status 1 instead of an abort. As long as it lives, Qt's other messages are held
// back, to be passed on when the start has gone well, so that nothing comes before
// that line.
class PlatformStart {
  public:
    explicit PlatformStart(std::string platform);
    ~PlatformStart();  // passes on what was held back
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

    // Between the platform's steps, the program's own making of its window: a fatal
    // message there is the program's, and goes out as Qt would send it, after what
    // was held back.
    void cover(bool covering);
};
