#pragma once
// Modal pop-ups, behind one interface so that tests install a recording double
// and no test ever opens a real dialog. Texts are the program's bytes
// (Windows-1252); the Qt implementation decodes them for display.
#include <string>

class Popups {
public:
    virtual ~Popups() = default;
    virtual void Message(const std::string& title, const std::string& text) = 0;
    // 1 for yes, 0 for no.
    virtual int Confirm(const std::string& title, const std::string& text) = 0;
    // Shows `text`, starting from `answer`; on OK stores at most max_len bytes in
    // `answer` and returns true; on cancel leaves `answer` alone and returns false.
    virtual bool Prompt(const std::string& title, const std::string& text, std::string& answer,
                        std::size_t max_len) = 0;
    // A chosen path, or "" when cancelled.
    virtual std::string File_select(const std::string& title, const std::string& start_dir,
                                    const std::string& filter, bool for_saving) = 0;
    virtual std::string Dir_select(const std::string& title, const std::string& start_dir) = 0;
};

// Installs `p` (not owned; nullptr restores the silent set). Until it is
// called, a silent set answers "no" and "cancel" to everything.
void Set_popups(Popups* p);

void MessagePopup(const std::string& title, const std::string& text);
int ConfirmPopup(const std::string& title, const std::string& text);
bool PromptPopup(const std::string& title, const std::string& text, std::string& answer,
                 std::size_t max_len);
std::string FileSelectPopup(const std::string& title, const std::string& start_dir,
                            const std::string& filter, bool for_saving);
std::string DirSelectPopup(const std::string& title, const std::string& start_dir);
