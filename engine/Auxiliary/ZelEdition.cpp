/*
 * Holds the two complete sets of settings as constant tables and one atomic pointer to the set in
 * force. SetEdition turns an id into a table through EditionProfileOf and stores its address;
 * Edition loads that address and returns the table by reference. The tables are never written and
 * live as long as the program, so a reference taken earlier stays valid after a switch but goes on
 * showing the edition it was taken from. Until SetEdition is called, the second edition applies.
 * The lists above the tables are reached only through them, each as a pointer with a separate
 * count.
 */
#include "Auxiliary/ZelEdition.h"

#include <atomic>
#include <iterator>

namespace ZelSDK {
namespace {

// Designated initialisers: every setting is named, in the order the struct declares it.
const char* const kPackNamesSecond[] = {"adv.dat", "bgm.dat",    "script.dat", "se.dat",
                                        "sec.dat", "std.dat",    "system.dat", "voice.dat"};
// Without "sec.dat", so seven names against eight. packCount is typed by hand in each profile and
// must follow the list: too high and a reader runs past the array, too low and the last packs are
// not mounted.
const char* const kPackNamesFirst[] = {"adv.dat", "bgm.dat", "script.dat", "se.dat",
                                       "std.dat", "system.dat", "voice.dat"};

// The order counts, because the readers are registered in it. imageReaderCount is a hand-written
// number too, here 6.
const char* const kImageReadersSecond[] = {"bmp", "tga", "zgf", "png", "dds", "psd"};
// Besides lacking "tga", this list has "dds" in second place instead of fifth, so it is not simply
// the other list cut short. Its count is 5.
const char* const kImageReadersFirst[] = {"bmp", "dds", "zgf", "png", "psd"};

// Sorted: looked up by binary search.
const unsigned kPngBackgroundsSecond[] = {
    385000, 420010, 420020, 420510, 422510, 422520, 430000, 430500, 730000, 730010, 731000, 731010,
    732000, 732010, 733000, 733010, 734000, 734010, 735000, 735010, 740000, 740010, 740100, 740110,
    741000, 741010, 742000, 742010, 743000, 743010, 743100, 743110, 744000, 744010, 745000, 745010};
// All seven numbers also occur in the second edition's list of 36. A new number must go in at its
// sorted place, or the binary search can miss it and its neighbours; the count follows by itself
// through std::size.
const unsigned kPngBackgroundsFirst[] = {385000, 420020, 422520, 430000, 430500, 734000, 734010};

// Numbers left out, such as 6 or 15, are not preloaded in the first edition. The list must stay
// ascending; its count is taken with std::size.
const int kThreadEffectsFirst[] = {1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 12, 13, 14, 17,
                                   18, 19, 20, 23, 26, 27, 28, 35, 37, 45};

// A field missing from this initialiser compiles and silently becomes 0, false or nullptr, so a
// new setting has to be entered here and in kFirst, at the place the struct gives it. Some empty
// values carry a meaning: threadEffectNumbers is nullptr with a count of 0, which stands for all
// effects and not for none, so a reader must test the pointer before it uses the count. Derived
// sizes follow from the numbers: 210 story flags make a record of 8 + 4 x 210 = 848 bytes, and 3
// movie quarters mean 75 % of the music volume.
const EditionProfile kSecond = {
    .id = EditionId::Second,
    .windowTitle = "Vornake体験版２",
    .mutexName = "ZelSDK.Vornake.Demo2",
    .packCount = 8,
    .packNames = kPackNamesSecond,
    .clearWholeBackBuffer = true,
    .hasNoticeBanner = true,
    .detachImeAtShutdown = true,
    .zlibVersion = "1.2.2",
    .dataLineStringAsNumber = 87,
    .dataLineNumberAsString = 66,
    .dataLineOpenFailure = 442,
    .dataLineInflateFailure = 473,
    .dataLineSizeMismatch = 474,
    .glyphCacheSize = 200,
    .raiseGlyphTopToCell = true,
    .vsyncCopySwapWithoutFlip = false,
    .dynamicVertexBuffers = false,
    .logFlipFailure = true,
    .imageReaderCount = 6,
    .imageReaderKeys = kImageReadersSecond,
    .systemDataSize = 259616,
    .storyFlagCount = 210,
    .hasCGUnlockMap = true,
    .storyUnlocksSystemData = true,
    .quickSaveShowsNotice = true,
    .settingsHasSnapshotFix = true,
    .settingsDialogHeight = 205,
    .imeHasDetach = true,
    .guiFocusedHitTestFirst = true,
    .sceneCount = 17,
    .musicAddsUnloadedChannel = false,
    .systemSoundInSlot3 = true,

    // --- adventure scene: script runner, commands, text window
    .advCommandCount = 78,
    .advLookAheadEndsAtNW = true,
    .advFadesMusicOnChapter = true,
    .advSetsChapterFlags = true,
    .advEndResetsMusicVolume = true,
    .advAutoShowsNotice = true,
    .advMessageEscapes = true,
    .textWindowFrameTypes = 2,
    .textWindowFrameNeedsAlpha = true,
    .textWindowPointFilter = true,
    .textWindowLoadTakesFace = false,
    .textWindowLoadReloadsFrame = true,

    // --- adventure scene: layers, draw kinds, camera
    .afterimageFadesColour = true,
    .loadMarksPictureSeen = true,
    .standSavesBlink = true,
    .spriteRestoresAnimation = true,
    .snapShotWidens = true,
    .pngBackgrounds = kPngBackgroundsSecond,
    .pngBackgroundCount = int(std::size(kPngBackgroundsSecond)),
    .pictureFoldsPoses = false,
    .pictureNamesEvents = true,
    .cameraSwingStepsTwice = true,
    .cameraShakeHoldsMoves = false,
    .standDrawsIndexed = false,
    .bgWarnsAbove1024 = false,
    .waveRippleInBuffers = false,

    // --- adventure scene: choices, system menu, backlog, sound commands
    .advChoiceCaptionsWhite = false,
    .advVoiceNoneNeedsFile = true,
    .sePlayHasForce = true,
    .systemMenuSetsButtons = true,
    .summaryMayBeEmpty = true,
    .threadEffectNumbers = nullptr,
    .threadEffectNumberCount = 0,

    // --- adventure scene: save sections and resume
    .resumeIntegerValues = false,

    // --- numbered effects
    .effectSnapshotOmitsFogAndEmitter = true,
    .effectHighestNumber = 74,
    .effect045Layouts = 6,
    .effect053Backdrop = nullptr,
    .effect013Viewpoints = 4,
    .effect013SecondPanelY = -203.0f,
    .effect026BlendArgument = true,
    .effect035PictureArgument = true,
    .effect037PictureArgument = true,
    .effect039TwoScaleTracks = true,
    .effect052ModeArgument = true,
    .effect060KindArgument = true,
    .effect038PreRunUpdates = 80,
    .effect038SecondSetValue = 2,
    .effect038BackdropY = 490.0f,
    .effect038BackdropScaleY = 3.8664062f,
    .effect038LineX = 319.0f,
    .effect038LineHeight = 980.0f,
    .effect038LineOverscale = 1.0f,

    // --- menu scenes
    .titlePushesCursor = false,
    .logoHasSecondWarning = true,
    .gotoTitleHasCaptionVariant = true,
    .movieVolumeQuarters = 3,
    .savePlaysSaveSound = true,
    .saveEmptySlotClickSaves = true,
    .slotDeleteSelectsAgain = true,
    .commentAreaNeedsSlot = true,
    .slotDateX = 346,
    .saveDialogDisablesTextBox = true,
    .loadStoresQuickSaveSlot = false,
    .saveCheckPushesCursor = true,
    .saveCheckCaptionX = 255,
    .extraBackground = "system\\Extra\\bg.bmp",
    .extraDrawsStrips = false,
    .saveCheckTakesNestedOutput = true,
    .charaTabEnablesAll = false,
    .charaPageFormat = "system\\CharaData\\%02d%01d.bmp",
    .charaArrowsCentred = true,

    // --- first edition shell and engine pieces
    .bgmRemembersPiece = true,
    .spritesInVertexBuffers = false,
};

// The same fields with the first edition's values. Its 200 story flags make a record of 808 bytes,
// so the two editions' records differ in length. Some settings work only as a group: effect 038's
// line picture is scaled to 640 x 960 and then by 1.01, giving about 646 x 970, where the second
// edition uses 640 x 980 unscaled, so height and overscale should be changed together. The mutex
// name differs as well, so one edition's single-instance lock does not shut out the other. Both
// zlib version strings begin with 1, the only character zlib's init functions compare.
const EditionProfile kFirst = {
    .id = EditionId::First,
    .windowTitle = "Vornake体験版",
    .mutexName = "ZelSDK.Vornake.Demo1",
    .packCount = 7,
    .packNames = kPackNamesFirst,
    .clearWholeBackBuffer = false,
    .hasNoticeBanner = false,
    .detachImeAtShutdown = false,
    .zlibVersion = "1.1.4",
    .dataLineStringAsNumber = 80,
    .dataLineNumberAsString = 64,
    .dataLineOpenFailure = 435,
    .dataLineInflateFailure = 466,
    .dataLineSizeMismatch = 467,
    .glyphCacheSize = 100,
    .raiseGlyphTopToCell = false,
    .vsyncCopySwapWithoutFlip = true,
    .dynamicVertexBuffers = true,
    .logFlipFailure = false,
    .imageReaderCount = 5,
    .imageReaderKeys = kImageReadersFirst,
    .systemDataSize = 206560,
    .storyFlagCount = 200,
    .hasCGUnlockMap = false,
    .storyUnlocksSystemData = false,
    .quickSaveShowsNotice = false,
    .settingsHasSnapshotFix = false,
    .settingsDialogHeight = 197,
    .imeHasDetach = false,
    .guiFocusedHitTestFirst = false,
    .sceneCount = 20,
    .musicAddsUnloadedChannel = true,
    .systemSoundInSlot3 = false,

    // --- adventure scene: script runner, commands, text window
    .advCommandCount = 73,
    .advLookAheadEndsAtNW = false,
    .advFadesMusicOnChapter = false,
    .advSetsChapterFlags = false,
    .advEndResetsMusicVolume = false,
    .advAutoShowsNotice = false,
    .advMessageEscapes = false,
    .textWindowFrameTypes = 1,
    .textWindowFrameNeedsAlpha = false,
    .textWindowPointFilter = false,
    .textWindowLoadTakesFace = true,
    .textWindowLoadReloadsFrame = false,

    // --- adventure scene: layers, draw kinds, camera
    .afterimageFadesColour = false,
    .loadMarksPictureSeen = false,
    .standSavesBlink = false,
    .spriteRestoresAnimation = false,
    .snapShotWidens = false,
    .pngBackgrounds = kPngBackgroundsFirst,
    .pngBackgroundCount = int(std::size(kPngBackgroundsFirst)),
    .pictureFoldsPoses = true,
    .pictureNamesEvents = false,
    .cameraSwingStepsTwice = false,
    .cameraShakeHoldsMoves = true,
    .standDrawsIndexed = true,
    .bgWarnsAbove1024 = true,
    .waveRippleInBuffers = true,

    // --- adventure scene: choices, system menu, backlog, sound commands
    .advChoiceCaptionsWhite = true,
    .advVoiceNoneNeedsFile = false,
    .sePlayHasForce = false,
    .systemMenuSetsButtons = false,
    .summaryMayBeEmpty = false,
    .threadEffectNumbers = kThreadEffectsFirst,
    .threadEffectNumberCount = int(std::size(kThreadEffectsFirst)),

    // --- adventure scene: save sections and resume
    .resumeIntegerValues = true,

    // --- numbered effects
    .effectSnapshotOmitsFogAndEmitter = false,
    .effectHighestNumber = 63,
    .effect045Layouts = 5,
    .effect053Backdrop = "adv\\effect\\053\\キャラ.bmp",
    .effect013Viewpoints = 3,
    .effect013SecondPanelY = -205.0f,
    .effect026BlendArgument = false,
    .effect035PictureArgument = false,
    .effect037PictureArgument = false,
    .effect039TwoScaleTracks = false,
    .effect052ModeArgument = false,
    .effect060KindArgument = false,
    .effect038PreRunUpdates = 40,
    .effect038SecondSetValue = 0,
    .effect038BackdropY = 480.0f,
    .effect038BackdropScaleY = 3.7875f,
    .effect038LineX = 320.0f,
    .effect038LineHeight = 960.0f,
    .effect038LineOverscale = 1.01f,

    // --- menu scenes
    .titlePushesCursor = true,
    .logoHasSecondWarning = false,
    .gotoTitleHasCaptionVariant = false,
    .movieVolumeQuarters = 2,
    .savePlaysSaveSound = false,
    .saveEmptySlotClickSaves = false,
    .slotDeleteSelectsAgain = false,
    .commentAreaNeedsSlot = false,
    .slotDateX = 333,
    .saveDialogDisablesTextBox = false,
    .loadStoresQuickSaveSlot = true,
    .saveCheckPushesCursor = false,
    .saveCheckCaptionX = 260,
    .extraBackground = "system\\ExtraBG.bmp",
    .extraDrawsStrips = true,
    .saveCheckTakesNestedOutput = false,
    .charaTabEnablesAll = true,
    .charaPageFormat = "system\\CharaData\\chara%02d%02d.png",
    .charaArrowsCentred = false,

    // --- first edition shell and engine pieces
    .bgmRemembersPiece = false,
    .spritesInVertexBuffers = true,
};

// Starts at the second edition, so Edition never meets a null pointer. Tables and pointer are set
// up from constants before any constructor of a global object runs, so such constructors may
// already ask for the profile.
std::atomic<const EditionProfile*> g_edition{&kSecond};

}  // namespace

// Any id other than First gives the second edition, including a number cast to EditionId that
// names neither.
const EditionProfile& EditionProfileOf(EditionId id) { return id == EditionId::First ? kFirst : kSecond; }

// Each call loads the pointer anew. Code that needs several settings to agree while another thread
// might switch should keep one reference instead of calling this repeatedly.
const EditionProfile& Edition() { return *g_edition.load(std::memory_order_acquire); }

// The whole profile changes in one store, so no reader sees a mix of both editions through one
// reference. Values that were copied from the old profile earlier do not follow. ScopedEdition
// uses this twice, to switch and to go back, so nested scopes restore the editions in reverse
// order.
void SetEdition(EditionId id) { g_edition.store(&EditionProfileOf(id), std::memory_order_release); }

}  // namespace ZelSDK
