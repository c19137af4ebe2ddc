#pragma once
// Where the benchmarks' windows are shown, and where the program keeps its files meanwhile.

class QWidget;

namespace bench {

// Shows a window and waits (up to 10 s) until the platform has exposed it.
void ShowAndWait(QWidget &window);

// Unless QT_QPA_PLATFORM says otherwise: the offscreen platform with a 1280 × 1024
// screen, large enough for the main window to be centred on it whole. Call it before
// QApplication exists; child processes inherit it.
void UseOffscreenScreen();

// The program keeps the output box's text in files under its data folder and, at start,
// reads what an earlier run left there. A benchmark points the data folder (XDG_DATA_HOME)
// and the settings' (XDG_CONFIG_HOME) at a fresh temporary folder, removed when it exits,
// so that it neither reads nor leaves files or settings among the user's. Call it before QApplication exists; in a child process started
// by a benchmark it keeps the folder the parent gave.
void UseScratchDataFolder();
// A fresh, empty data folder inside that one for the next child process, which starts as
// the program does on its first run.
void UseFreshDataFolderForNextChild();

} // namespace bench
