/*
 * Raises a server-side event after the base class has handled a change, and on disposal tells the
 * Disposed handlers before anything is cleared.
 */
#include "tessel/zull/modules/profiles/observable_server_profile.h"

namespace Tessel::MasterServer {

void ObservableServerProfile::Dispose() {
  if (disposed_.Count() > 0) disposed_.Invoke(*this);
  modifiedInServer_.Clear();
  disposed_.Clear();
  UnsavedProperties_.clear();
  ClearUpdates();
}

void ObservableServerProfile::OnDirtyProperty(IObservableProperty& property) {
  ObservableProfile::OnDirtyProperty(property);
  modifiedInServer_.Invoke(*this);
}

}  // namespace Tessel::MasterServer
