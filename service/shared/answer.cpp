#include "service/shared/answer.h"

#include <utility>

namespace nimbrel_service {

namespace {

Answer answer_of(int status, const char* content_type, std::string body) {
    Answer answer;
    answer.status = status;
    answer.content_type = content_type;
    answer.body = std::move(body);
    return answer;
}

}  // namespace

Answer text_answer(std::string body, int status) { return answer_of(status, "text/plain", std::move(body)); }

Answer html_answer(std::string body, int status) { return answer_of(status, "text/html", std::move(body)); }

Answer gif_answer(std::string bytes) { return answer_of(200, "image/gif", std::move(bytes)); }

}  // namespace nimbrel_service
