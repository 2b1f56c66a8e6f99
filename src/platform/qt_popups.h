#pragma once
#include "base/popups.h"

// The real pop-ups: modal Qt dialogs over the main window.
class Qt_popups final : public Popups {
public:
    void Message(const std::string& title, const std::string& text) override;
    int Confirm(const std::string& title, const std::string& text) override;
    bool Prompt(const std::string& title, const std::string& text, std::string& answer,
                std::size_t max_len) override;
    std::string File_select(const std::string& title, const std::string& start_dir,
                            const std::string& filter, bool for_saving) override;
    std::string Dir_select(const std::string& title, const std::string& start_dir) override;
};
