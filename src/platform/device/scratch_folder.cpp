/*
 * Has mkdtemp create the folder under a unique name, and deletes it on destruction.
 */
#include "platform/device/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

ScratchFolder::ScratchFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "orvia-XXXXXX").string();
  if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  _path = name;
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}
