/*
 * Runs DeepLinkResponse::TryParse over saved answers and logs each verdict; nothing is asserted,
 * so the result has to be read in the log.
 */
#include "online/sign_in/facebook_service_tests.h"

#include <sstream>

#include "core/storage/platform_application.h"
#include "core/util/to_text.h"
#include "online/sign_in/facebook_rest_api.h"
#include "platform/base/log.h"

void FacebookServiceTests::Test() {
  std::string error;
  const auto file =
      PlatformApplication::projectRootPath() / "Tests/DeepLinks/fakeFacebookDeepLinkReponse.txt";
  const std::optional<std::string> answers = Files::Read(file, &error);
  if (!answers) return Log::Error("{}", error);

  std::istringstream lines(*answers);
  // Each line must be a complete JSON text; a blank one is tried as well and reported as not
  // parsed.
  for (std::string line; std::getline(lines, line);) {
    const bool parsed = Facebook::DeepLinkResponse::TryParse(line).has_value();
    Log::Warning("Parsed: {}: {}", Framework::ToText(parsed), line);
  }
}
