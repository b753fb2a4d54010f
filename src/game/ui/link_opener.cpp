#include "game/ui/link_opener.h"

#include "game/ui/text_manager.h"

namespace Vellgard {

bool LinkOpener::Open(const std::string& url, const platform::UrlOpener& opener) {
  if (opener.Open(url)) return true;
  if (auto toast = TextManager::Instance()) toast->Show(kFailedText, 1, TEXT_COLOR::White);
  return false;
}

}  // namespace Vellgard
