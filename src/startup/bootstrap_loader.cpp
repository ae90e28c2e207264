/*
 * Instantiates the bootstrap template, unless AppLifecycleBegin has already raised IsLoaded.
 */
#include "startup/bootstrap_loader.h"

#include "platform/scene/template.h"

void BootstrapLoader::Launch() {
  if (!IsLoaded) Template::Load("BOOTSTRAP").Instantiate();
}
