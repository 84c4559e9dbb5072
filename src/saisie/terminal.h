#pragma once

// The console keyboard where standard input is an interactive terminal (a console window on
// Windows): what the prompts need beyond reading std::cin. On a pipe or a file none of these
// discards or waits for anything, so a scripted dialogue is read in order, as written. And the
// line ends and the code page of standard output.
// One implementation per platform.
namespace terminal {

// Whether standard input is an interactive terminal rather than a pipe or a file.
bool interactif();

// Whether standard output is an interactive terminal, where someone reads the lines as they
// come, rather than a pipe or a file.
bool sortieInteractive();

// Whether standard output and standard error surely reach different places (two files, or a
// file and a terminal), so that no one sees how the bytes of the one fall between the other's.
// False where they are the same terminal, pipe or file, and wherever it cannot be told.
bool sortiesDistinctes();

// Discards what the operator typed ahead, so that a prompt's answer is typed after the prompt was
// shown. Never waits; always leaves std::cin with a cleared state.
void viderClavier();

// Readies an interactive terminal for one key: what was typed ahead is discarded, and the next
// key is taken as it is pressed, without echo and without waiting for Enter. Called before the
// prompt is shown, so that a key pressed as soon as it appears is not lost. Every call is followed
// by attendreTouche.
void preparerTouche();

// Waits for one key, or for the end of the input, then gives the terminal back as it was before
// preparerTouche, discarding whatever the key left behind (the rest of an arrow key's sequence).
void attendreTouche();

// Makes standard output write its bytes as given. Windows' text mode would turn each "\n" into
// "\r\n", the one of a "\r\n" already written too; other systems write bytes as given anyway.
void sortieBinaire();

// The two encodings a sales file is typed in, as a console must show them.
enum class encodage { windows1252, utf8 };

// Whether standard output is a console that shows bytes through a code page the program sets: a
// Windows console. Never elsewhere (a terminal's encoding is its user's), nor on a pipe or a file.
bool pageDeCodeReglable();

// Makes a console where pageDeCodeReglable show text of that encoding, the bytes written staying
// as they are. The console gets back the code page it had when the program ends, on Ctrl-C too.
void choisirPageDeCode(encodage texte);

} // namespace terminal
