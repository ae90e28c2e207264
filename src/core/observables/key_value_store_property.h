// An observable that survives a restart: it reads its key once, when it is made, and writes each change.
#pragma once

#include <string>
#include <utility>

#include "core/observables/observable.h"
#include "core/storage/key_value_data_store.h"

namespace Framework {

template <class T>
class KeyValueStoreProperty : public Observable<T> {
 public:
  using Observable<T>::operator=;

  // The store must outlive the property.
  KeyValueStoreProperty(Ref<IKeyValueDataStore> dataStore, std::string key)
      : Observable<T>(dataStore->template Get<T>(key)), _dataStore(dataStore), _key(std::move(key)) {
    this->Subscribe(this, &KeyValueStoreProperty::OnValueChanged);
  }

  // From now on it is a plain observable.
  void Dispose() { this->Unsubscribe(this, &KeyValueStoreProperty::OnValueChanged); }

 private:
  void OnValueChanged() { _dataStore->Set(_key, this->Value()); }

  Ref<IKeyValueDataStore> _dataStore;
  std::string _key;
};

}  // namespace Framework
