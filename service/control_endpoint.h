// The sample service's control addresses, below "/_control/", for tests and
// manual runs. They are never logged and never get a fault.
//
//   fault?mode=M[&path=P][&count=N]  fault M for the next N requests (1 when
//                                     not given; 0: until cleared) whose target
//                                     contains P (every request when P is empty)
//   fault?mode=M&run=1                fault M for every request for the rest of the run
//   fault?mode=none                   no faults any more
//   log[?clear=1]                     the request log, one request a line:
//                                     sequence, status, bytes, fault, method, target
//                                     separated by tabs; clear=1 empties it after
//   advisory?level=N[&place=KEY]      advisory level 0 to 4 for one place or all;
//                                     level=-1 goes back to the sample's
//   version?latest=X                  newest version in the version file; empty: the sample's
//   override?path=P (POST, body)      serves the POSTed body (with its Content-Type)
//                                     for targets containing P
//   override?clear=1                  drops every override
//   reset                             clears faults, overrides, advisory levels,
//                                     the version and the log
#pragma once

#include <string>
#include <string_view>

#include "service/shared/answer.h"
#include "service/shared/query_params.h"

namespace nimbrel_service {

class WeatherService;

// `command` is the path after "/_control/".
Answer answer_control(WeatherService& service, std::string_view command, const QueryParams& params,
                      const std::string& body, const std::string& content_type);

}  // namespace nimbrel_service
