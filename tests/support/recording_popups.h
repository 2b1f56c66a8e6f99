#pragma once
// A pop-up double: records every pop-up and answers from a script.
#include <deque>
#include <string>
#include <vector>

#include "base/popups.h"

struct Recorded_popup {
    std::string kind;  // "message", "confirm", "prompt", "file", "dir"
    std::string title;
    std::string text;
};

class Recording_popups final : public Popups {
public:
    Recording_popups() { Set_popups(this); }
    ~Recording_popups() override { Set_popups(nullptr); }

    std::vector<Recorded_popup> shown;
    std::deque<int> confirm_answers;            // default 0
    std::deque<std::string> prompt_answers;     // each one "OK"s the prompt
    std::deque<std::string> file_answers;       // default "" (cancel)

    void Message(const std::string& title, const std::string& text) override;
    int Confirm(const std::string& title, const std::string& text) override;
    bool Prompt(const std::string& title, const std::string& text, std::string& answer,
                std::size_t max_len) override;
    std::string File_select(const std::string& title, const std::string& start_dir,
                            const std::string& filter, bool for_saving) override;
    std::string Dir_select(const std::string& title, const std::string& start_dir) override;

    // Titles of everything shown, in order.
    std::vector<std::string> titles() const;
};
