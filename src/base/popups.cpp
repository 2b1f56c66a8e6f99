#include "base/popups.h"

namespace {

class Silent_popups final : public Popups {
public:
    void Message(const std::string&, const std::string&) override {}
    int Confirm(const std::string&, const std::string&) override { return 0; }
    bool Prompt(const std::string&, const std::string&, std::string&, std::size_t) override {
        return false;
    }
    std::string File_select(const std::string&, const std::string&, const std::string&,
                            bool) override {
        return {};
    }
    std::string Dir_select(const std::string&, const std::string&) override { return {}; }
};

Silent_popups silent;
Popups* current = &silent;

}  // namespace

void Set_popups(Popups* p) { current = p ? p : &silent; }

void MessagePopup(const std::string& title, const std::string& text) {
    current->Message(title, text);
}
int ConfirmPopup(const std::string& title, const std::string& text) {
    return current->Confirm(title, text);
}
bool PromptPopup(const std::string& title, const std::string& text, std::string& answer,
                 std::size_t max_len) {
    return current->Prompt(title, text, answer, max_len);
}
std::string FileSelectPopup(const std::string& title, const std::string& start_dir,
                            const std::string& filter, bool for_saving) {
    return current->File_select(title, start_dir, filter, for_saving);
}
std::string DirSelectPopup(const std::string& title, const std::string& start_dir) {
    return current->Dir_select(title, start_dir);
}
