#include "Auxiliary/ZelEdition.h"

#include <atomic>

namespace ZelSDK {
namespace {

const char* const kPackNamesSecond[] = {"adv.dat", "bgm.dat",    "script.dat", "se.dat",
                                        "sec.dat", "std.dat",    "system.dat", "voice.dat"};
const char* const kPackNamesFirst[] = {"adv.dat", "bgm.dat", "script.dat", "se.dat",
                                       "std.dat", "system.dat", "voice.dat"};

const EditionProfile kSecond = {
    EditionId::Second,
    /* windowTitle */ "Vornake体験版２",
    /* mutexName */ "ZelSDK.Vornake.Demo2",
    /* packCount */ 8,
    kPackNamesSecond,
    /* clearWholeBackBuffer */ true,
    /* hasNoticeBanner */ true,
    /* detachImeAtShutdown */ true,
    /* zlibVersion */ "1.2.2",
    /* data-file log lines */ 87, 66, 442, 473, 474,
    /* glyphCacheSize */ 200,
    /* raiseGlyphTopToCell */ true,
    /* sceneCount */ 17,
};

const EditionProfile kFirst = {
    EditionId::First,
    /* windowTitle */ "Vornake体験版",
    /* mutexName */ "ZelSDK.Vornake.Demo1",
    /* packCount */ 7,
    kPackNamesFirst,
    /* clearWholeBackBuffer */ false,
    /* hasNoticeBanner */ false,
    /* detachImeAtShutdown */ false,
    /* zlibVersion */ "1.1.4",
    /* data-file log lines */ 80, 64, 435, 466, 467,
    /* glyphCacheSize */ 100,
    /* raiseGlyphTopToCell */ false,
    /* sceneCount */ 20,
};

std::atomic<const EditionProfile*> g_edition{&kSecond};

}  // namespace

const EditionProfile& EditionProfileOf(EditionId id) { return id == EditionId::First ? kFirst : kSecond; }

const EditionProfile& Edition() { return *g_edition.load(std::memory_order_acquire); }

void SetEdition(EditionId id) { g_edition.store(&EditionProfileOf(id), std::memory_order_release); }

}  // namespace ZelSDK
