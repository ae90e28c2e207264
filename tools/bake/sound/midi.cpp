/*
 * Writes MIDI from notes or ABC, measures how long it lasts, and has fluidsynth turn it into
 * samples. The Take functions eat bytes off the front of a view, so the readers must call them in
 * file order, and they stop when the view is empty. ReadTiming gathers the tempo changes of the
 * tracks in one map, from which both the length in seconds and the extra ringing time are worked
 * out. Run starts the outside programs, with a scratch folder for their output.
 */
#include "sound/midi.h"

#include <cmath>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/baked/packing.h"
#include "support/text.h"
#include "support/work.h"

namespace Bake {
namespace {

constexpr int kNoteOff = 0x80, kNoteOn = 0x90, kProgramChange = 0xC0, kChannelPressure = 0xD0;
constexpr int kSystem = 0xF0, kMeta = 0xFF, kTempo = 0x51, kEndOfTrack = 0x2F;
constexpr int kDefaultMicrosecondsPerBeat = 500'000;

// Runs a program, with no shell, and returns all that it printed.
std::string Run(std::vector<std::string> words, const ScratchFolder& scratch) {
  // These pointers reach into `words`, so it must stay untouched until the spawn; the null marks
  // the end of the list.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // Output goes to a file, not a pipe, so a talkative child cannot block on a full pipe while
  // waitpid waits for it.
  const Path printed = scratch / "printed";
  posix_spawn_file_actions_t redirection;
  posix_spawn_file_actions_init(&redirection);
  posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, printed.c_str(), O_WRONLY | O_CREAT,
                                   S_IRUSR | S_IWUSR);
  posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);

  const ProcessorTurn turn;
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments.front(), &redirection, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&redirection);
  if (error != 0) Fail("cannot run {}: {}", words.front(), std::strerror(error));
  int status = 0;
  if (waitpid(child, &status, 0) < 0 || status != 0) Fail("{} failed: {}", words.front(), ReadFile(printed));
  return ReadFile(printed);
}

std::string BigEndian(std::size_t number, int bytes) {
  std::string text;
  while (bytes-- > 0) text += static_cast<char>(number >> (8 * bytes));
  return text;
}

// Seven bits a byte, highest first, with the top bit set on each byte but the last: 500 becomes 83
// 74 in hex, and 0 a single zero byte.
std::string VariableLength(long number) {
  std::string text(1, static_cast<char>(number & 0x7F));
  while ((number >>= 7) > 0) text.insert(text.begin(), static_cast<char>(number | 0x80));
  return text;
}

std::string Message(std::initializer_list<int> bytes) { return {bytes.begin(), bytes.end()}; }

long TakeBigEndian(std::string_view& bytes, std::size_t count) {
  long number = 0;
  for (const unsigned char byte : Baked::Take(bytes, count)) number = number << 8 | byte;
  return number;
}

long TakeVariableLength(std::string_view& bytes) {
  for (long number = 0;;) {
    const long byte = TakeBigEndian(bytes, 1);
    number = number << 7 | (byte & 0x7F);
    if (byte < 0x80) return number;
  }
}

std::string_view TakeChunk(std::string_view& bytes) {
  Baked::Take(bytes, 4);
  const long length = TakeBigEndian(bytes, 4);
  return Baked::Take(bytes, length);
}

struct Timing {
  long ticksPerBeat = 0;
  long lastTick = 0;
  std::map<long, long> tempos{{0, kDefaultMicrosecondsPerBeat}};  // Microseconds a beat, from each tick on.
};

// Notes the track's changes of tempo, by tick, and returns its last tick.
long ReadTrack(std::string_view track, std::map<long, long>& tempos) {
  long tick = 0;
  long status = 0;
  while (!track.empty()) {
    tick += TakeVariableLength(track);
    // A byte below 0x80 here is already data, which means that the last status byte still holds
    // (running status).
    if (track.empty() || (track.front() & 0x80) != 0) status = TakeBigEndian(track, 1);
    if (status < kSystem) {
      const long kind = status & 0xF0;
      Baked::Take(track, kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
      continue;
    }
    // Only a meta event has a type byte before its length. The && takes that byte for a meta event
    // alone, and from there on system exclusive messages read the same way.
    const bool setsTempo = status == kMeta && TakeBigEndian(track, 1) == kTempo;
    const long length = TakeVariableLength(track);
    std::string_view data = Baked::Take(track, length);
    if (setsTempo) tempos[tick] = TakeBigEndian(data, 3);
  }
  return tick;
}

Timing ReadTiming(std::string_view midi) {
  std::string_view header = TakeChunk(midi).substr(4);
  Timing timing{.ticksPerBeat = TakeBigEndian(header, 2)};
  while (!midi.empty())
    timing.lastTick = std::max(timing.lastTick, ReadTrack(TakeChunk(midi), timing.tempos));
  return timing;
}

// The synthesiser stops at the end of the file, so a further, silent track keeps it going.
std::string WithTimeToRing(std::string midi) {
  constexpr double kRingSeconds = 3;
  constexpr std::size_t kFormatAt = 9, kTrackCountAt = 11;
  const auto [ticksPerBeat, lastTick, tempos] = ReadTiming(midi);
  // Counted at the last tempo: at 500,000 microseconds a beat, 3 seconds make 6 beats.
  const long ringBeats = std::lround(kRingSeconds * 1e6 / static_cast<double>(tempos.rbegin()->second));
  const long end = lastTick + ringBeats * ticksPerBeat;
  const std::string track = VariableLength(end) + Message({kNoteOff, 0, 0, 0, kMeta, kEndOfTrack, 0});
  // Format 1 plays its tracks together, so the silent one runs beside the music. Both offsets
  // point at the low byte of a two-byte field.
  midi[kFormatAt] = 1;
  ++midi[kTrackCountAt];
  return midi + "MTrk" + BigEndian(track.size(), 4) + track;
}

std::string Synthesise(const std::string& midi, Hall hall) {
  const ScratchFolder scratch;
  WriteFile(scratch / "in.mid", WithTimeToRing(midi));
  std::vector<std::string> command = Split(
      fmt::format("fluidsynth -niq -f /dev/null -g 0.5 -C 0 -R {} -r {} -T raw -O float "
                  "-o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o synth.reverb.room-size=0.6 -F",
                  hall == Hall::Reverberant ? 1 : 0, kSampleRate));
  // Added after the split, so that a space in a path does not break it in two. The text above must
  // end in -F, whose value is the first of these.
  command.insert(command.end(), {scratch / "out.raw", ORVIA_SOUND_FONT, scratch / "in.mid"});
  Run(command, scratch);
  return ReadFile(scratch / "out.raw");
}

}  // namespace

std::string MidiFromNotes(int program, const std::vector<MidiNote>& notes) {
  constexpr int kTicksPerBeat = 500;  // A millisecond each, at the default tempo.
  constexpr int kDrumChannel = 9;
  constexpr int kVelocity = 96;
  const int channel = program == kDrumProgram ? kDrumChannel : 0;
  const auto tickAt = [](float seconds) { return std::lround(seconds * 1000); };

  // Equal ticks keep their order of insertion, so the program change at 0 comes before a note that
  // starts there, and a note of no length still starts before it stops.
  std::multimap<long, std::string> messages{{0, Message({kProgramChange | channel, std::max(program, 0)})}};
  for (const MidiNote& note : notes) {
    messages.emplace(tickAt(note.start), Message({kNoteOn | channel, note.key, kVelocity}));
    messages.emplace(tickAt(note.start + note.seconds), Message({kNoteOff | channel, note.key, 0}));
  }
  std::string track;
  long now = 0;
  for (const auto& [tick, message] : messages)
    track += VariableLength(tick - std::exchange(now, tick)) + message;
  track += Message({0, kMeta, kEndOfTrack, 0});
  return "MThd" + BigEndian(6, 4) + BigEndian(1, 2) + BigEndian(1, 2) + BigEndian(kTicksPerBeat, 2) + "MTrk" +
         BigEndian(track.size(), 4) + track;
}

std::string MidiFromAbc(const Path& file) {
  const ScratchFolder scratch;
  std::vector<std::string> complaints =
      Split(Run({"abc2midi", absolute(file), "-o", scratch / "out.mid"}, scratch), "\n");
  std::erase_if(complaints, [](const std::string& line) { return !Matches("*Error*|*Warning*", line); });
  if (!complaints.empty()) Fail("{}", fmt::join(complaints, "\n"));
  return ReadFile(scratch / "out.mid");
}

double MidiSeconds(std::string_view midi) {
  const Timing timing = ReadTiming(midi);
  const auto ticksPerBeat = static_cast<double>(timing.ticksPerBeat);
  double beats = std::round(2 * static_cast<double>(timing.lastTick) / ticksPerBeat) / 2;
  double seconds = 0;
  // Walks back from the end, charging each stretch at the tempo in force there. With 8 beats, and
  // 500,000 giving way to 1,000,000 at beat 4, that is 4 seconds and then 2. A change past the
  // rounded end adds nothing, and the entry at tick 0 brings the walk to the start.
  for (auto tempo = timing.tempos.rbegin(); tempo != timing.tempos.rend(); ++tempo) {
    const double from = std::min(beats, static_cast<double>(tempo->first) / ticksPerBeat);
    seconds += (std::exchange(beats, from) - from) * static_cast<double>(tempo->second) / 1e6;
  }
  return seconds;
}

Sound PlayMidi(const std::string& midi, Hall hall) {
  const std::string raw = Synthesise(midi, hall);
  Sound sound(2);
  for (std::string_view bytes = raw; !bytes.empty();) {
    // The raw floats are interleaved, one for each channel in turn.
    for (Samples& channel : sound) Baked::Read(bytes, channel.emplace_back());
  }
  return sound;
}

}  // namespace Bake
