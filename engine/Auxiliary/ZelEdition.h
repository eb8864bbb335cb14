#pragma once
// The edition profile: both programs share one build of every library; the edition is chosen once in
// main() and every place that differs between the first and the second demo edition asks this profile.
// Settings are grouped by the area that reads them. Tests switch editions with ScopedEdition.

namespace ZelSDK {

enum class EditionId { First = 1, Second = 2 };

struct EditionProfile {
  EditionId id;

  // --- program shell
  const char* windowTitle;        // Shift-JIS
  const char* mutexName;          // name of the single-instance lock
  int packCount;                  // the first packCount names of packNames are mounted
  const char* const* packNames;
  bool clearWholeBackBuffer;      // main loop clears the whole back buffer (else only the viewport)
  bool hasNoticeBanner;
  bool detachImeAtShutdown;

  // --- zlib buffers
  const char* zlibVersion;        // version string handed to deflateInit_ / inflateInit_

  // --- tagged data files: source line numbers of the parser's log calls
  int dataLineStringAsNumber;
  int dataLineNumberAsString;
  int dataLineOpenFailure;
  int dataLineInflateFailure;
  int dataLineSizeMismatch;

  // --- fonts
  int glyphCacheSize;             // characters the glyph-texture cache keeps after each presented frame
  bool raiseGlyphTopToCell;       // a glyph reaching above its cell moves down into it (else its top rows are cut)

  // --- video card driver
  bool vsyncCopySwapWithoutFlip;  // full screen with vsync and no flip byte presents with COPY (else DISCARD)
  bool dynamicVertexBuffers;      // vertex buffers are created with the DYNAMIC usage
  bool logFlipFailure;            // a failed present is written to the warning log

  // --- picture readers
  int imageReaderCount;                    // readers the picture-reader factory registers, in this order
  const char* const* imageReaderKeys;

  // --- shell records
  int systemDataSize;             // bytes of data/system.dat
  int storyFlagCount;             // story flags of the story record (record = 8 + 4 x flags bytes)
  bool hasCGUnlockMap;            // shown pictures unlock CG bits
  bool storyUnlocksSystemData;    // the story progress records its unlocks in the system data
  bool quickSaveShowsNotice;      // the quick save and quick load show notice banners 1 and 2
  bool settingsHasSnapshotFix;    // the start-up settings carry the snapshot pixel fix (dialog control 1017)
  int settingsDialogHeight;       // height of the start-up settings dialog in dialog units

  // --- input and GUI
  bool imeHasDetach;              // the IME driver detaches (status window shown again); else Attach closes the IME window
  bool guiFocusedHitTestFirst;    // the GUI's hit-test walk asks the focused control first and skips it later

  // --- scenes
  int sceneCount;                 // scene ids 1..sceneCount (the game's scene table of the edition)

  // --- music
  bool musicAddsUnloadedChannel;  // play and fade add and start a piece's channel even when it did not load

  // --- game application
  bool systemSoundInSlot3;        // the game initialisation also loads the confirmation sound into slot 3

  // --- adventure scene: script runner, commands, text window
  int advCommandCount;            // tags of the command table (its rows are the game's, chosen by this count)
  bool advLookAheadEndsAtNW;      // the page look-ahead also ends at "<NW>" (else at "<PW>" only)
  bool advFadesMusicOnChapter;    // a new scene whose scenario number is a multiple of 10 fades the music out
  bool advSetsChapterFlags;       // flags 155, 158, 159 and 162 from the chapter flags at start
  bool advEndResetsMusicVolume;   // the scene's end sets the music volume back to 100 %
  bool advAutoShowsNotice;        // toggling auto mode shows notice banners 3 and 4
  bool advMessageEscapes;         // a backslash in message text escapes ("\n" a line feed; else copied)
  int textWindowFrameTypes;       // highest frame type with a picture (1 or 2)
  bool textWindowFrameNeedsAlpha; // the frame is drawn only with an opacity above 0 (else whenever type 1)
  bool textWindowPointFilter;     // the frame is drawn with point filtering, linear set back afterwards
  bool textWindowLoadTakesFace;   // the saved section's face name is applied on load (else the settings' stays)
  bool textWindowLoadReloadsFrame;// loading the section reloads the frame picture (else stores the type)

  // --- adventure scene: layers, draw kinds, camera
  bool afterimageFadesColour;     // an afterimage fades its red, green and blue with its alpha (else alpha only)
  bool loadMarksPictureSeen;      // <LoadBG> and <Load> mark the picture as seen
  bool standSavesBlink;           // a standing character saves and restores its blink switch
  bool spriteRestoresAnimation;   // a restored sprite layer also gets its animation number back
  bool snapShotWidens;            // the snapshot kind widens its x scale when the settings ask for it
  // picture numbers, camera and draw kinds of the first edition's scene (with its resume form)
  const unsigned* pngBackgrounds; // background numbers stored as PNG, ascending
  int pngBackgroundCount;
  bool pictureFoldsPoses;         // character 1's pose digits 10-19 and character 2's 15-29 name poses 0-9 and 0-14
  bool pictureNamesEvents;        // a number from 90,000,000 without an image-list entry names an event picture
  bool cameraSwingStepsTwice;     // in a swing the move and roll tweens advance twice per update (else once)
  bool cameraShakeHoldsMoves;     // while shaking the move and roll tweens stand still and each new shake
                                  // offset lies on the other side of zero (else anywhere in -a..a)
  bool standDrawsIndexed;         // a character with eye and mouth parts is drawn with one indexed call
  bool bgWarnsAbove1024;          // a background wider or higher than 1024 pixels is logged
  bool waveRippleInBuffers;       // the Wave grid lies in a vertex buffer and one index buffer per strip

  // --- adventure scene: choices, system menu, backlog, sound commands
  bool advChoiceCaptionsWhite;    // every choice caption not under the pointer is white (else by the item's number)
  bool advVoiceNoneNeedsFile;     // "<Voice none ...>" plays only when its file lies beside the program
  // the first edition's forms of these
  bool sePlayHasForce;            // "<SEPlay>" takes a third value that plays whatever the skip
  bool systemMenuSetsButtons;     // opening the system menu shows or hides its save and load buttons and
                                  // resets the pointer state (else both stay as they are)
  bool summaryMayBeEmpty;         // a page summary that is only the name is empty (else it is the name)
  const int* threadEffectNumbers; // effects "<ThreadEffect>" preloads pictures for, ascending (nullptr: all)
  int threadEffectNumberCount;

  // --- adventure scene: save sections and resume
  bool resumeIntegerValues;       // the first edition's resume form: script data without the Wave and voice
                                  // values and its floats x 1000; layer places truncated, scales and rotation
                                  // x 1000, a layer being erased kept as it is; camera places truncated

  // --- numbered effects
  bool effectSnapshotOmitsFogAndEmitter;  // a snapshot of mode 1 also leaves out 060 and 061 (always 006, 015, 034)
  int effectHighestNumber;        // the factory knows 1..this without 36; its table of argument forms and
                                  // classes is the one made for that range (74, or 63 with forms of its own)
  int effect045Layouts;                   // the slash layouts of effect 045 (0 to this - 1; others draw nothing)
  const char* effect053Backdrop;          // a picture effect 053 draws first, whole, at alpha 84 (nullptr: none)
  int effect013Viewpoints;        // 013's viewpoints 0..this-1 (any other argument takes viewpoint 0)
  float effect013SecondPanelY;    // the height of 013's second black panel
  bool effect026BlendArgument;    // 026's third value picks its blend mode (else the mode is left as it is)
  bool effect035PictureArgument;  // 035's arguments pick its pictures and mirroring (else parts01/02, unmirrored)
  bool effect037PictureArgument;  // 037's argument picks its picture (else parts01, whose panels fade out)
  bool effect039TwoScaleTracks;   // 039's pieces scale both ways by tracks (else vertically only, 2 across)
  // the first edition runs 052 without argument and 060 always with its first fog:
  bool effect052ModeArgument;     // 052's value picks one of its five modes (else it runs its three phases once)
  bool effect060KindArgument;     // 060's values pick its fog picture and alpha (else kiri001 at alpha 255)
  // 038, the dragon with index-map particles:
  int effect038PreRunUpdates;     // the updates its Init runs before the first frame
  int effect038SecondSetValue;    // the map pixel value of the second set of spawn points (the first is 1)
  float effect038BackdropY;       // y of the backdrop and the line picture
  float effect038BackdropScaleY;  // the backdrop's vertical scale
  float effect038LineX;           // x of the line picture
  float effect038LineHeight;      // the height the line picture is scaled to (its width to 640)
  float effect038LineOverscale;   // both of the line's scales are multiplied by this

  // --- menu scenes
  bool titlePushesCursor;         // the title pushes cursor kind 0 and pops it in GetOutput (else empties the stack and sets 0)
  bool logoHasSecondWarning;      // the logo shows the second warning picture between the recommendation and the pause
  bool gotoTitleHasCaptionVariant;// the go-to-title dialog shows its replay-mode caption in a scene replay
  int movieVolumeQuarters;        // the movie plays at this many quarters of the music volume
  bool savePlaysSaveSound;        // saving into a slot plays system sound 3
  bool saveEmptySlotClickSaves;   // a click on an empty slot of the save scene saves into it (else only selects)
  bool slotDeleteSelectsAgain;    // deleting a slot selects it again, so its buttons follow (else they keep their states)
  bool commentAreaNeedsSlot;      // a press in the comment area starts entry only for an existing slot
  int slotDateX;                  // x of the selected slot's date in the save and load scenes
  bool saveDialogDisablesTextBox; // the save scene's overwrite and delete questions disable the text box
  bool loadStoresQuickSaveSlot;   // the load scene remembers the slot number also for its quick-save item
  bool saveCheckPushesCursor;     // the save check pushes cursor kind 0 and pops it in GetOutput
  int saveCheckCaptionX;          // x of the save check's question
  // The first edition's forms of the extra menu, the save check and the character data scenes.
  const char* extraBackground;    // the extra menu's background picture
  bool extraDrawsStrips;          // the extra menu draws its header and footer strips under the buttons
  bool saveCheckTakesNestedOutput;// the save check calls the finished nested save scene's GetOutput
  bool charaTabEnablesAll;        // a character list tab enables all its rows (locked ones drawn locked)
  const char* charaPageFormat;    // the profile page picture by character and page + 1
  bool charaArrowsCentred;        // the page arrows are drawn about their position (else from their corner)

  // --- first edition shell and engine pieces
  bool bgmRemembersPiece;         // the BGM player keeps the name asked for and the channel its row: Play goes
                                  // on with a piece that plays (else Play always starts it)
  bool spritesInVertexBuffers;    // a sprite file copies each sprite's vertices into a vertex buffer that the
                                  // 3D sprite draws use (else they draw from the vertex list)
};

const EditionProfile& Edition();
const EditionProfile& EditionProfileOf(EditionId id);
// Chosen once by each program's main(); tests may switch.
void SetEdition(EditionId id);

class ScopedEdition {
 public:
  explicit ScopedEdition(EditionId id) : previous_(Edition().id) { SetEdition(id); }
  ~ScopedEdition() { SetEdition(previous_); }
  ScopedEdition(const ScopedEdition&) = delete;
  ScopedEdition& operator=(const ScopedEdition&) = delete;

 private:
  EditionId previous_;
};

}  // namespace ZelSDK
