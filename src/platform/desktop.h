#pragma once
// The desktop services the program leans on: web pages in the user's browser,
// starting a program the user chose, and short sounds.
#include <functional>
#include <string>
#include <vector>

// Opens an http or https address in the default browser. Anything else is
// refused (returns false): addresses come from downloaded files.
bool Open_web_address(const std::string& address);
// Tests replace the browser with a recorder; nullptr restores it.
void Set_web_opener(std::function<void(const std::string&)> opener);

// Starts `program` with `arguments`, never through a shell. False when it could
// not be started.
bool LaunchExecutable(const std::string& program, const std::vector<std::string>& arguments = {});

// Where the program's module `file_name` ("libnimbrel_sound.so") may be, in
// the order to try: beside the program in a build, in <prefix>/<libdir>/
// nimbrel when installed, or in $NIMBREL_PROGRAM_DIR.
std::vector<std::string> Program_module_paths(const char* file_name);

// Plays a wave file without waiting. A sound still playing is never cut short:
// the new one is then dropped. No audio device means silence. Returns true when
// the sound was started.
bool CVI_PlaySound(const std::string& wave_file);
// Stops the sound being played, if any.
void CVI_StopCurrentSound();
