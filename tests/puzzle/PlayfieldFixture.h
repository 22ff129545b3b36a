#pragma once
// A playfield on a bare headless runtime, without the shell: a host that records the sounds,
// toasts and saves it is asked for, a hint account kept in memory, and helpers that press, move
// and release at tile centres through the stage, as a finger would.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "puzzle/BoardShape.h"
#include "puzzle/HintAccount.h"
#include "puzzle/PlayfieldHost.h"
#include "puzzle/QuestPlayfield.h"
#include "shell/TextSnapshot.h"

namespace pondrix::testing {

/// The host: the runtime's services, plus a log of what the pieces asked for.
class FakeHost : public PlayfieldHost {
public:
    explicit FakeHost(px::Runtime& runtime, double scale);

    px::Stage& stage() override { return runtime_.stage(); }
    px::Tweener& tweens() override { return runtime_.tweens(); }
    px::FontLibrary& fonts() override { return runtime_.fonts(); }
    px::ArtLibrary& art() override { return runtime_.art(); }
    double deviceScale() const override { return scale_; }
    bool testMode() const override { return testBuild; }
    bool animating() const override { return gate; }
    void setAnimating(bool on) override { gate = on; }
    void applySnapText(px::DisplayObject& container, std::optional<std::string> text) override;
    void playButtonSound() override { sounds.push_back("button"); }
    void playLetterSound(int n) override { sounds.push_back("letter " + std::to_string(n)); }
    void playWordFoundSound() override { sounds.push_back("word found"); }
    void showToast(const std::string& text) override { toasts.push_back(text); }
    double playerIq() const override { return iq; }
    std::int64_t hintStock() const override { return stock; }
    void setHintStock(std::int64_t s) override { stock = s; }
    void saveProgress() override { ++saves; }

    bool testBuild = false;
    bool gate = false;
    double iq = 5;
    std::int64_t stock = 10;
    int saves = 0;
    std::vector<std::string> sounds;
    std::vector<std::string> toasts;

private:
    px::Runtime& runtime_;
    double scale_;
    TextSnapshot snapshot_;
};

/// A hint record kept in memory, with the reports it received.
class FakeHintAccount : public HintAccount {
public:
    std::string record() const override { return text; }
    void setRecord(const std::string& t) override { text = t; }
    bool checksWordCount() const override { return checkCount; }
    void hintUsed(const std::string& word, char letter) override {
        used.push_back(word + ":" + std::string(1, letter));
    }
    void noHintsLeft() override { ++missing; }

    std::string text = "-1";
    bool checkCount = true;
    std::vector<std::string> used;
    int missing = 0;
};

/// A 720 x 1600 stage (480 x 1067 design units at scale 1.5) with a playfield on it.
class PlayfieldTest : public ::testing::Test {
protected:
    PlayfieldTest();
    ~PlayfieldTest() override;

    /// Loads a quest, listening, and lets the entrance finish.
    void load(const std::string& solution, int size, bool tutorial = false);
    /// The stage point at the centre of the tile at p.
    px::Point at(TilePosition p) const;
    void press(TilePosition p);
    void move(TilePosition p);
    void release();
    /// Press on the first tile, move over the others one by one, release on the last.
    void trace(const std::vector<TilePosition>& tiles);
    /// Traces and waits until every tile has landed.
    void traceAndLand(const std::vector<TilePosition>& tiles);
    void advance(double ms) { runtime_->advance(ms); }
    /// The lit tiles of the board, as row x column, in creation order.
    std::vector<std::string> litTiles() const;

    std::string dataDir_;
    std::unique_ptr<px::Runtime> runtime_;
    std::unique_ptr<px::DisplayObject> root_;
    std::unique_ptr<FakeHost> host_;
    FakeHintAccount account_;
    std::unique_ptr<QuestPlayfield> field_;
};

}  // namespace pondrix::testing
