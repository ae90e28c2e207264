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

bool StoredJson::Save() {
  const FileResult result = Files::Replace(File(), (**this).PrettyText(), _access);
  if (!result) Log::Error("{}", result.error);
  return static_cast<bool>(result);
}

std::filesystem::path StoredJson::File() const { return DataFolder::Path() / _name; }

Json StoredJson::Load() const {
  const std::filesystem::path file = File();
  if (!Files::Exists(file)) return Json::Object{};

  std::optional<Json> json = Json::Parse(Files::Read(file).value_or(""));
  if (json && json->IsObject()) return std::move(*json);

  const FileResult setAside = Files::MoveOver(file, file.string() + ".damaged");
  Log::Warning("{} cannot be read; starting afresh. {}", file.string(),
               setAside ? "It has been set aside." : setAside.error);
  return Json::Object{};
}
