#include "ui/platform_start.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

struct Held {
    std::mutex mutex;  // Qt's threads may write too
    std::string platform;
    bool covering = true;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> messages;
};

Held& held() {
    static Held h;
    return h;
}

void passOn(QtMessageHandler to, const std::vector<HeldMessage>& messages) {
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                         m.function.empty() ? nullptr : m.function.c_str(),
                                         m.category.empty() ? nullptr : m.category.c_str());
        to(m.type, context, m.text);
    }
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Held& h = held();
    std::lock_guard lock(h.mutex);
    if (type == QtFatalMsg && !h.covering) {
        passOn(h.previous, h.messages);
        h.messages.clear();
        h.previous(type, context, text);  // Qt ends the program after it
        return;
    }
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "kabset: display platform \"%s\" could not be started\n",
                     h.platform.c_str());
        std::fflush(stderr);
        std::_Exit(1);  // the platform is half started: nothing more of it may run
    }
    h.messages.push_back({type, context.file ? context.file : "",
                          context.function ? context.function : "",
                          context.category ? context.category : "", context.line, text});
}

}  // namespace

PlatformStart::PlatformStart(std::string platform) {
    Held& h = held();
    std::lock_guard lock(h.mutex);
    h.platform = std::move(platform);
    h.covering = true;
    h.messages.clear();
    // Qt's message formatting is made now, before the platform's objects, as it is
    // when Qt prints during the start: made after them, it would end before them as
    // the program ends, and valgrind then finds Qt's D-Bus thread lost.
    (void)qFormatLogMessage(QtInfoMsg, QMessageLogContext(), QString());
    h.previous = qInstallMessageHandler(holdBack);
}

PlatformStart::~PlatformStart() {
    Held& h = held();
    std::vector<HeldMessage> messages;
    QtMessageHandler previous = nullptr;
    {
        std::lock_guard lock(h.mutex);
        previous = h.previous;
        qInstallMessageHandler(previous);
        messages.swap(h.messages);
    }
    passOn(previous, messages);
}

void PlatformStart::cover(bool covering) {
    Held& h = held();
    std::lock_guard lock(h.mutex);
    h.covering = covering;
}
