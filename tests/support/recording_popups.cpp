/*
 * Stands in for the user in tests of code that opens pop-ups. A call first adds itself to `shown`,
 * even if no answer is waiting, then takes the front entry of a queue the test filled beforehand.
 * An empty queue gives 0, false or an empty string. The file and directory choosers draw on the
 * same queue, so a test has to queue their answers in the order the calls will come.
 */
#include "support/recording_popups.h"

void Recording_popups::Message(const std::string& title, const std::string& text) {
    shown.push_back({"message", title, text});
}

int Recording_popups::Confirm(const std::string& title, const std::string& text) {
    shown.push_back({"confirm", title, text});
    if (confirm_answers.empty()) return 0;
    int a = confirm_answers.front();
    confirm_answers.pop_front();
    return a;
}

bool Recording_popups::Prompt(const std::string& title, const std::string& text,
                              std::string& answer, std::size_t max_len) {
    shown.push_back({"prompt", title, text});
    if (prompt_answers.empty()) return false;
    // Cuts the scripted answer to `max_len` bytes. With an empty queue this is not reached and the
    // caller's `answer` keeps its old value.
    answer = prompt_answers.front().substr(0, max_len);
    prompt_answers.pop_front();
    return true;
}

std::string Recording_popups::File_select(const std::string& title, const std::string&,
                                          const std::string&, bool) {
    shown.push_back({"file", title, {}});
    if (file_answers.empty()) return {};
    std::string a = file_answers.front();
    file_answers.pop_front();
    return a;
}

std::string Recording_popups::Dir_select(const std::string& title, const std::string&) {
    shown.push_back({"dir", title, {}});
    if (file_answers.empty()) return {};
    std::string a = file_answers.front();
    file_answers.pop_front();
    return a;
}

std::vector<std::string> Recording_popups::titles() const {
    std::vector<std::string> t;
    for (const auto& p : shown) t.push_back(p.title);
    return t;
}
