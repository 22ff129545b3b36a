/*
 * Builds a playfield on a headless runtime and plays it through pointer events on the stage. The
 * constructor stacks runtime, scaled root, host and playfield, and a test then loads a quest,
 * which also waits out the entrance. Traces turn tile positions into stage points and send them as
 * one press, a move per further tile and a release.
 */
#include "tests/puzzle/PlayfieldFixture.h"

#include <filesystem>

#include "engine/Stage.h"
#include "puzzle/Board.h"
#include "puzzle/LetterItem.h"
#include "tests/support/GameHarness.h"

namespace pondrix::testing {

namespace {
constexpr double kScale = 1.5;
constexpr int kVisibleWidth = 480;
}  // namespace

FakeHost::FakeHost(px::Runtime& runtime, double scale)
    : runtime_(runtime), scale_(scale), snapshot_(runtime.renderer()) {}

void FakeHost::applySnapText(px::DisplayObject& container, std::optional<std::string> text) {
    snapshot_.apply(container, std::move(text), scale_);
}

PlayfieldTest::PlayfieldTest() {
    px::RuntimeOptions ro;
    ro.headless = true;
    ro.width = 720;
    ro.height = 1600;
    ro.assetsDir = PONDRIX_SOURCE_DIR "/assets";
    dataDir_ = GameHarness::makeTempDir();
    ro.dataDir = dataDir_;
    runtime_ = std::make_unique<px::Runtime>(ro);
    root_ = std::make_unique<px::DisplayObject>();
    root_->scaleX = root_->scaleY = kScale;
    runtime_->stage().addChild(*root_);
    host_ = std::make_unique<FakeHost>(*runtime_, kScale);
    field_ = std::make_unique<QuestPlayfield>(*host_, kVisibleWidth);
    field_->setStackBounds(70, 977);
    root_->addChild(*field_);
}

// Runs against the order of construction, since the playfield was built on the host and the host
// on the runtime. The data folder goes last, once the runtime that was given it is gone.
PlayfieldTest::~PlayfieldTest() {
    field_.reset();
    root_.reset();
    host_.reset();
    runtime_.reset();
    std::error_code ec;
    // With an error code a failed removal is passed over, while an exception leaving a destructor
    // would end the whole test program.
    std::filesystem::remove_all(dataDir_, ec);
}

void PlayfieldTest::load(const std::string& solution, int size, bool tutorial) {
    field_->load({.solution = solution, .size = size, .tutorial = tutorial}, account_);
    field_->startListening();
    advance(1500);
    host_->sounds.clear();
}

px::Point PlayfieldTest::at(TilePosition p) const {
    LetterItem* t = field_->board().tileAt(p);
    EXPECT_NE(t, nullptr) << "no tile at " << p.row << "x" << p.column;
    // A missing tile has already recorded a failure above; returning 0, 0 lets the test go on
    // without following a null pointer.
    return t ? t->localToGlobal({0, 0}) : px::Point{};
}

void PlayfieldTest::press(TilePosition p) {
    runtime_->stage().pointerDown(at(p));
}
void PlayfieldTest::move(TilePosition p) {
    runtime_->stage().pointerMove(at(p));
}
void PlayfieldTest::release() {
    runtime_->stage().pointerUp(runtime_->stage().pointerPosition());
}

void PlayfieldTest::trace(const std::vector<TilePosition>& tiles) {
    if (tiles.empty()) return;
    press(tiles.front());
    for (std::size_t k = 1; k < tiles.size(); ++k) move(tiles[k]);
    release();
}

void PlayfieldTest::traceAndLand(const std::vector<TilePosition>& tiles) {
    trace(tiles);
    advance(1500);
}

std::vector<std::string> PlayfieldTest::litTiles() const {
    std::vector<std::string> out;
    for (LetterItem* t : field_->board().tiles())
        if (t->lit()) out.push_back(std::to_string(t->i) + "x" + std::to_string(t->j));
    return out;
}

}  // namespace pondrix::testing
