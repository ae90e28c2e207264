// Draws batches of candidates until one holds something acceptable, then picks among that batch's best.
#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "battle/generator/random_generator.h"

namespace Orvia::BattleGenerator {

class Selector {
 public:
  static constexpr int MaxCandidates = 10;
  static constexpr int MaxIterations = 10;

  // A candidate must score above minScore.
  Selector(IRandomGenerator& rng, int minScore) : _randomGenerator(rng), _minScore(minScore) {}

  // Scoring may itself draw numbers, so a candidate can score differently each time, and the order in which
  // the scores are asked for is part of what a seed means.
  template <class Draw, class Score, class T = std::invoke_result_t<Draw>>
  std::optional<T> Select(Draw draw, Score score) {
    for (int iteration = 0; iteration < MaxIterations; ++iteration) {
      std::vector<T> batch;
      std::generate_n(std::back_inserter(batch), MaxCandidates, draw);

      const std::vector<T*> ranked = Rank(batch, score);
      const int best = score(*ranked.front());
      if (best <= _minScore) continue;

      std::vector<T*> finalists;
      for (T* candidate : ranked) {
        if (score(*candidate) >= best) finalists.push_back(candidate);
      }
      if (finalists.empty()) continue;
      return std::move(*finalists.at(_randomGenerator.Generate(static_cast<int>(finalists.size()))));
    }
    return std::nullopt;
  }

 private:
  // Best first, and otherwise as drawn.
  template <class T, class Score>
  static std::vector<T*> Rank(std::vector<T>& batch, Score& score) {
    std::vector<int> scores;
    std::vector<T*> ranked;
    for (T& candidate : batch) {
      scores.push_back(score(candidate));
      ranked.push_back(&candidate);
    }
    std::ranges::stable_sort(ranked, std::greater{},
                             [&](T* candidate) { return scores[candidate - batch.data()]; });
    return ranked;
  }

  IRandomGenerator& _randomGenerator;
  int _minScore;
};

}  // namespace Orvia::BattleGenerator
