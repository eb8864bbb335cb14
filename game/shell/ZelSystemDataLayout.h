#pragma once
// Where each edition's system data record keeps the fields whose place differs between the editions:
// the second edition's record of 259,616 bytes and the first edition's of 206,560 bytes share the
// settings up to the font name (offsets 0 to 315) and then lay out their unlocks each in its own way.
// A field an edition does not have is -1 (reads false, writes nothing).

namespace ZelGame {

struct SystemDataLayout {
  int snapShotOption;        // the start-up dialog's snapshot pixel fix byte
  bool asyncLoadingByOs;     // asynchronous loading defaults to on only on NT-family systems (else on)
  int cgBits;                // CG gallery bits
  int cgBitCount;
  bool cgBitsWritable;       // shown pictures set them (else the bits are read from another field)
  int charaPages;            // one byte of page bits per character
  bool charaTwoFixedPages;   // character 2's first five pages are fixed: 0 and 2 open, the others shut
  int readLines;             // read-line marks, 1024 bytes per script
  int readLineScripts;
  int saveListPage;          // int32
  int bgmHeard;              // music-heard bits
  int bgmBitCount;
};

// The layout of the running edition.
const SystemDataLayout& SystemDataLayoutOfEdition();

}  // namespace ZelGame
