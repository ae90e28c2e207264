// One small worked example for each of the core's tools. The game uses none.
#pragma once

#include "core/async/promise.h"
#include "core/logging/channel_logger.h"
#include "core/pooling/template_pooling.h"
#include "core/storage/features.h"
#include "core/storage/version.h"
#include "core/util/expose_method.h"

class ExampleLoggerUsage : public Component {
 public:
  Framework::ChannelLogger Logger{"Test"};

 private:
  void OnUpdate() override;
};

class ExampleFeature : public Component {
 public:
  void ToggleSecret() { Framework::Features::Toggle("secret"); }

  Framework::Feature& HiddenFeature = Framework::Features::Get("hidden");
  Framework::Feature& SecretFeature = Framework::Features::Get("secret");
  ExposeMethod XToggleSecret{"ToggleSecret", {this, &ExampleFeature::ToggleSecret}};

 private:
  void OnUpdate() override;
};

namespace Modules::Versioning {

class TestSemanticVersion : public Component {
 public:
  void Test() const;

  SemanticVersion version{
      {3, 3, 2}, SemanticVersion::Revision::Parse("revision"), SemanticVersion::Build::Parse("build")};
  ExposeMethod XTest{"Test", {this, &TestSemanticVersion::Test}};
};

}  // namespace Modules::Versioning

class ExposeMethodExample : public Component {
 public:
  // "17:05:09"
  static std::string LocalTimeText();
  void PrintTime() const;

  ExposeMethod XPrintTime{"PrintTime", {this, &ExposeMethodExample::PrintTime}};
};

class ExampleObservableFloat : public Component {
 public:
  Framework::FloatProperty Number;

 private:
  void OnEnable() override { Number.Subscribe(this, &ExampleObservableFloat::OnNumberChanged, true); }
  void OnDisable() override { Number.Unsubscribe(this, &ExampleObservableFloat::OnNumberChanged); }
  void OnNumberChanged(float /*prev*/, float cur) { Log::Info("{}", cur); }
};

class ExamplePromiseUsage : public Component {
 public:
  float Delay = 2;  // seconds

 private:
  void OnEnable() override;
};

class ExamplePromiseSequenceUsage : public Component {
  void OnEnable() override;
  Framework::Async::IPromise<> StartTask(float seconds);
};

class ExamplePooling : public Component {
 public:
  void SpawnFromPoolShort() { _pool->Get(_vfxTemplate).Spawn(Object()->Position()); }
  void SpawnFromGlobalPool() { Pools::Global()->Get(_vfxTemplate).Spawn(Object()->Position()); }

  std::shared_ptr<const TemplatePool> _pool = Pools::Global();
  Template _vfxTemplate;
  ExposeMethod XSpawnFromPoolShort{"SpawnFromPoolShort", {this, &ExamplePooling::SpawnFromPoolShort}};
  ExposeMethod XSpawnFromGlobalPool{"SpawnFromGlobalPool", {this, &ExamplePooling::SpawnFromGlobalPool}};
};
