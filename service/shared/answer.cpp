#include "service/shared/answer.h"

#include <utility>

namespace nimbrel_service {

Answer text_answer(std::string body, int status) {
    return Answer{status, "text/plain", std::move(body)};
}

Answer html_answer(std::string body, int status) {
    return Answer{status, "text/html", std::move(body)};
}

Answer gif_answer(std::string bytes) {
    return Answer{200, "image/gif", std::move(bytes)};
}

}  // namespace nimbrel_service
