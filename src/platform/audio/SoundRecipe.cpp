/*
 * Reads sound recipes from content and works out how long they last. A melody's text becomes hertz
 * here, and a layer's times are checked before its fields are read. Lengths build up from note to
 * layer to recipe, and the recipe's length sets how many samples are synthesised.
 */
#include "platform/audio/SoundRecipe.h"

#include "platform/content/Type.h"
#include "platform/text/Strings.h"

namespace {

/// The hertz of a note such as "F#5", of a plain number, or 0 for the rest ".".
std::optional<float> ParsePitch(std::string_view word) {
    if (word == ".") return 0;
    if (const auto hertz = ParseNumber(word)) return *hertz > 0 ? std::optional<float>(*hertz) : std::nullopt;

    // A letter's place in the text is its semitone above C, with the spaces standing for the black
    // keys: F is 5 and A is 9. So "F#5" is 5 * 12 + 5 + 1 = 66, which is 9 above A4 at 57, or
    // about 740 hertz. `word` must not be empty.
    const size_t letter = std::string_view("C D EF G A B").find(word.front());
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    const auto octave = ParseInteger(word.substr(std::abs(accidental)));
    if (letter == std::string_view::npos || !octave || *octave < 0 || *octave > 9) return std::nullopt;
    constexpr int A4 = 4 * 12 + 9;
    const auto semitone = static_cast<float>(*octave * 12 + static_cast<int>(letter) + accidental - A4);
    return 440 * std::exp2(semitone / 12);
}

/// Checks ranges while the line is still known, and leaves the reading to the fields.
bool CheckLayer(SoundLayer&, const Node& node, Reader&) {
    if (!node.IsMap()) return false;
    for (const char* key : {"start", "step", "attack", "hold", "decay"}) {
        const Node* time = node.Find(key);
        // Written as a negated range so that a value that is not a number fails too.
        if (time && !(time->AsNumber() >= 0 && time->AsNumber() <= SoundRecipe::LongestLength))
            time->FailExpecting(fmt::format("0 to {} seconds", SoundRecipe::LongestLength));
    }
    if (const Node* times = node.Find("times")) times->AsInteger(1, 1000);
    return false;
}

}  // namespace

void Melody::Describe(Type<Melody>& type) {
    type.Field("pitches", &Melody::pitches);
    type.ShortForm([](Melody& melody, const Node& node, Reader&) {
        if (!node.IsScalar()) return false;
        // Drops the default note of 440, which would otherwise come before those of the text.
        melody.pitches.clear();
        for (const std::string_view word : Split(Trim(node.text), ' ')) {
            // Runs of spaces give empty words, and bars only help the eye. A text without notes
            // leaves the melody empty, and its layer with a length of 0.
            if (word.empty() || word == "|") continue;
            const auto pitch = ParsePitch(word);
            if (!pitch)
                node.Fail("\"{}\" is not a note such as F#5, a number of hertz or the rest \".\"", word);
            melody.pitches.push_back(*pitch);
        }
        return true;
    });
}

void SoundLayer::Describe(Type<SoundLayer>& type) {
    using L = SoundLayer;
    type.Field("wave", &L::wave).Field("notes", &L::notes).Field("volume", &L::volume);
    type.Field("start", &L::start).Field("step", &L::step).Field("times", &L::times);
    type.Field("attack", &L::attack).Field("hold", &L::hold).Field("decay", &L::decay);
    type.Field("slide", &L::slide).Field("vibrato", &L::vibrato).Field("tremolo", &L::tremolo);
    type.Field("rate", &L::rate).Field("lowPass", &L::lowPass).Field("highPass", &L::highPass);
    type.ShortForm(CheckLayer);
}

float SoundLayer::End() const {
    // Without notes, `NoteCount() - 1` would wrap round to a huge index. Rests count as notes:
    // four pitches with the default times end at 0.3 + 0.204 = 0.504 seconds, even if the last is
    // a rest.
    return NoteCount() == 0 ? 0 : NoteStart(NoteCount() - 1) + NoteLength();
}

float SoundRecipe::Length() const {
    float end = 0;
    for (const SoundLayer& layer : layers) end = std::max(end, layer.End());
    // A loop length replaces the layers' end, whether it is shorter or longer, and the limit
    // applies to both.
    return std::min(loopLength > 0 ? loopLength : end, LongestLength);
}
