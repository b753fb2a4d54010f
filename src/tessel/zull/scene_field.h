#pragma once

#include <string>

namespace Tessel::MasterServer {

// A reference to a scene by its name (the editor's asset link is not carried here).
struct SceneField {
  std::string m_SceneName;

  const std::string& SceneName() const { return m_SceneName; }
  bool IsSet() const { return !m_SceneName.empty(); }
  operator const std::string&() const { return m_SceneName; }
};

}  // namespace Tessel::MasterServer
