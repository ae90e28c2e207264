/*
 * Pins down how promises and requests call back: in what order, how often, and what still arrives
 * after an abort. Outcomes are mostly written into a diary string, so one comparison checks both
 * the calls and their order. The promise tests come first, then the helpers that combine promises,
 * then requests, which answer through a response object.
 */
#include <gmock/gmock.h>

#include "core/async/animation_request.h"
#include "core/async/promises.h"
#include "support/log_capture.h"

namespace {

using namespace Framework::Async;

struct ErrorRejection : IRejection {
  std::string error;
};

struct Diary : Tracked {
  void Number(int value) { text += std::to_string(value); }
  void Done() { text += "done"; }
  void Failed(const Rejection& why) {
    text += why.Is<ErrorRejection>() ? why.As<ErrorRejection>()->error : why.ToString();
  }

  std::string text;
};

TEST(Promise, HasOneCallbackForEachSlotAndMayBeSettledAgain) {
  Diary diary;
  const Promise<int> promise;
  promise.Then([](int) { ADD_FAILURE() << "replaced"; });
  promise.Then(&diary, &Diary::Done).Then(&diary, &Diary::Number).Else(&diary, &Diary::Failed);
  promise.Resolve(1);
  promise.Then([&](int value) { diary.Number(-value); });
  promise.Resolve(2);
  promise.Reject(ErrorRejection{.error = "!"});
  // Resolving with 1 writes "1done", the value slot before the plain one. The late callback runs
  // at once with "-1" and does not take over the slot, so resolving with 2 writes "2done" through
  // the diary.
  EXPECT_EQ(diary.text, "1done-12done!");
  EXPECT_EQ(promise.State(), PromiseStates::Rejected);
}

TEST(Promise, ACallbackMayDropTheLastHandle) {
  auto promise = std::make_unique<Promise<std::string>>();
  bool finished = false;
  // The first callback destroys the promise while it is being resolved. What the second one needs
  // must outlive that handle until Resolve returns.
  promise->Then([&](const std::string&) { promise.reset(); }).Then([&] { finished = true; });
  promise->Resolve("token");
  EXPECT_TRUE(finished);
}

TEST(Promise, AnAbortedOneIsDeafAndNotPending) {
  // The using declaration makes Abort callable from the test.
  struct Impatient : Promise<int> {
    using Promise::Abort;
  } promise;
  promise.Then([](int) { ADD_FAILURE(); }).Then([] { ADD_FAILURE(); });
  promise.Abort();
  EXPECT_FALSE(promise.Pending());
  promise.Resolve(1);
}

TEST(Promises, ForwardPassesOnBothOutcomes) {
  Diary diary;
  const Promise<int> typed;
  const Promise<> plain;
  Forward(Promise<int>::Resolved(7), typed);
  Forward(Promise<int>::Rejected(ErrorRejection{.error = "!"}), plain);
  // Both callbacks are attached after the outcomes were passed on, and still run.
  typed.Then(&diary, &Diary::Number);
  plain.Else(&diary, &Diary::Failed);
  EXPECT_EQ(diary.text, "7!");
}

TEST(Promises, AllWaitsForEveryOne) {
  const Promise<> first;
  const Promise<int> second;
  // The empty entry counts as done and does not hold the others up.
  const auto all = Promises::All({first, {}, second});
  first.Resolve();
  EXPECT_TRUE(all.Pending());
  second.Resolve(1);
  EXPECT_EQ(all.State(), PromiseStates::Resolved);
  // One rejection settles the whole, although the first promise is still pending.
  EXPECT_EQ(Promises::All({Promise<>(), Promise<>::Rejected(UnknownRejection{})}).State(),
            PromiseStates::Rejected);
}

TEST(Promises, EitherStopsAtASuccessAndSequenceAtAFailure) {
  const Promises::Factory good = [] { return Promise<>::Resolved(); };
  const Promises::Factory bad = [] { return Promise<>::Rejected(ErrorRejection{.error = "bad,"}); };
  // Throws as soon as it is started, which proves that the factories behind a decisive result are
  // not called.
  const Promises::Factory never = []() -> IPromise<> { throw std::logic_error("started"); };
  Diary diary;
  for (const auto& result : {Promises::Sequence({good, bad, never}), Promises::Either({bad, bad}),
                             Promises::Either({bad, good, never}), Promises::Sequence({good, good})}) {
    result.Then(&diary, &Diary::Done).Else(&diary, &Diary::Failed);
  }
  // A failed sequence passes on the rejection of its step, "bad,". When all choices fail, Either
  // gives a rejection of its own instead of the last one.
  EXPECT_EQ(diary.text, "bad,Framework.Async.UnknownRejectiondonedone");
}

TEST(Request, IsAnsweredUntilAborted) {
  std::vector<AnimationRequest::Response> responses;
  const auto request =
      AnimationRequest::Create({"Wave"}, [&](const auto& response) { responses.push_back(response); });
  request->Resolve({.Finished = true});
  request->Reject(std::out_of_range("no such clip"));
  ASSERT_EQ(responses.size(), 2u);
  EXPECT_TRUE(responses[0].Succeeded() && responses[0].Result.Finished);
  EXPECT_EQ(responses[0].Request, request);
  EXPECT_FALSE(responses[1].Succeeded());
  EXPECT_TRUE(responses[1].ExceptionAs<std::out_of_range>());

  int aborts = 0;
  request->Aborted += [&] { ++aborts; };
  request->Abort();
  EXPECT_FALSE(request->HasCompleted());
  request->Reject();
  EXPECT_TRUE(request->HasCompleted());
  // The abort silences the callback for good: the later Reject completes the request, but the two
  // responses from before remain the whole list.
  EXPECT_EQ(responses.size(), 2u);
  EXPECT_EQ(aborts, 1);
}

TEST(Request, SafeResolveShieldsTheService) {
  LogCapture log;
  // The exception from the callback must not reach the caller; it ends up in the log, followed by
  // the line about suppressing it.
  AnimationRequest::Create({}, [] { throw std::runtime_error("broken"); })->SafeResolve({});
  EXPECT_THAT(log.lines,
              testing::ElementsAre(testing::HasSubstr("broken"),
                                   "Error resolving request of type `AnimationRequest`. Suppressing."));
}

}  // namespace
