#include "platform/device/stored_json.h"

#include "platform/base/log.h"
#include "platform/device/data_folder.h"

StoredJson::StoredJson(std::filesystem::path name, Files::Access access)
    : _name(std::move(name)), _access(access) {}

Json& StoredJson::operator*() {
  if (_generation != DataFolder::Generation()) {
    _generation = DataFolder::Generation();
    _value = Load();
  }
  return _value;
}

bool StoredJson::IsUnreadable() {
  **this;  // Reads the file, if it has not been.
  return _unreadable;
}

bool StoredJson::Save() {
  const std::string text = (**this).PrettyText();  // Reads the file first, if it has not been.
  if (_unreadable) {
    Log::Error("{} is not written over, because it could not be read.", File().string());
    return false;
  }
  const FileResult result = Files::Replace(File(), text, _access);
  if (!result) Log::Error("{}", result.error);
  return static_cast<bool>(result);
}

std::filesystem::path StoredJson::File() const { return DataFolder::Path() / _name; }

Json StoredJson::Load() {
  _unreadable = false;
  const std::filesystem::path file = File();
  if (!Files::Occupied(file)) return Json::Object{};
  // A link is not followed, so that a save of this cannot change another file; it is in the way, as a
  // folder or a pipe would be.
  if (!Files::IsPlainFile(file)) {
    const FileResult setAside = Files::SetAside(file);
    Log::Warning("{} is not a file; starting afresh. {}", file.string(),
                 setAside ? "It has been set aside." : setAside.error);
    return Json::Object{};
  }
  if (_access == Files::Access::OwnerOnly) {
    if (const FileResult kept = Files::MakeOwnerOnly(file); !kept) Log::Error("{}", kept.error);
  }

  // The disk failed, not the file, so the file is kept as it is.
  std::string error;
  const std::optional<std::string> text = Files::ReadPlain(file, SIZE_MAX, &error);
  if (!text) {
    Log::Error("{}", error);
    _unreadable = true;
    return Json::Object{};
  }
  std::optional<Json> json = Json::Parse(*text);
  if (json && json->IsObject()) return std::move(*json);

  const FileResult setAside = Files::SetAside(file);
  Log::Warning("{} cannot be read; starting afresh. {}", file.string(),
               setAside ? "It has been set aside." : setAside.error);
  return Json::Object{};
}
