// A JSON object kept in a file of the data folder: settings, or the state of a service.
#pragma once

#include "platform/data/json.h"
#include "platform/device/files.h"

// One kept for its owner alone is made so again when it is found readable by others.
class StoredJson {
 public:
  explicit StoredJson(std::filesystem::path name, Files::Access access = Files::Access::Everyone);

  // Read at first use. A missing file gives an empty object; so does a damaged one, which is set aside
  // as "<name>.damaged", and one that the disk fails to read, which is left alone.
  Json& operator*();
  Json* operator->() { return &**this; }

  // True when the disk failed to read the file, so that what it holds is unknown rather than nothing.
  bool IsUnreadable();

  // Forgets what was read, for a file that another process may change.
  void Reload() { _generation = -1; }

  // Replaces the file. A failure is logged. A file that could not be read is never replaced, since
  // that would lose whatever it holds.
  bool Save();

 private:
  std::filesystem::path File() const;
  Json Load();

  std::filesystem::path _name;
  Files::Access _access;
  Json _value;
  int _generation = -1;
  bool _unreadable = false;
};
