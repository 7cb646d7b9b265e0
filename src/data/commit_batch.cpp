#include "data/commit_batch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/file_commit.h"
#include "data/native_path.h"

namespace kvr {

namespace {

struct Part {
    int key;
    int* modified;
    int modifiedBefore;
    bool failed;
};

// A temporary file to put in place, or (tmp empty) an action to run after
// the files queued before it in its part.
struct Queued {
    std::string data;
    std::string bak;
    std::string tmp;
    std::function<void()> after;
    std::size_t part;
};

}  // namespace

struct CommitBatch::State {
    std::vector<Part> parts;
    std::vector<Queued> queue;
    int openPart = -1;
    bool committing = false;

    void Fail(Part& part) {
        part.failed = true;
        if (part.modified != nullptr) *part.modified = part.modifiedBefore;
    }

    // Files and actions are queued only by an open part, and not while the
    // queue is being committed (an action then commits its files at once).
    bool Queueing() const { return openPart >= 0 && !committing; }

    void Queue(Queued q) {
        q.part = static_cast<std::size_t>(openPart);
        queue.push_back(std::move(q));
    }

    void CommitQueued() {
        if (queue.empty() || committing) return;
        committing = true;
        const std::vector<Queued> taken = std::move(queue);
        queue.clear();
        std::vector<std::string> tmps;
        for (const Queued& q : taken) {
            if (!q.tmp.empty()) tmps.push_back(q.tmp);
        }
        const std::vector<bool> flushed = SyncFiles(tmps);
        std::size_t file = 0;
        std::vector<std::string> folders;
        for (const Queued& q : taken) {
            Part& part = parts[q.part];
            if (q.tmp.empty()) {
                if (!part.failed && q.after) q.after();
                continue;
            }
            const bool ready = flushed[file++];
            if (part.failed) {
                // A writer stops at its first failed file: this one would
                // never have been written.
                RemoveFile(q.tmp);
                continue;
            }
            const int result = FileExists(q.tmp) ? CommitFlushedFile(q.data, q.bak, q.tmp, ready)
                                                 : CommitDataFile(q.data, q.bak, q.tmp);
            if (result != kCommitted) Fail(part);
            const std::string folder = FolderOfPath(q.data);
            if (result == kCommitted &&
                std::find(folders.begin(), folders.end(), folder) == folders.end())
                folders.push_back(folder);
        }
        // The renames stand on the disk only once their folder is flushed:
        // once for each folder, after all of them.
        for (const std::string& folder : folders) SyncFolder(folder);
        committing = false;
    }
};

namespace {
CommitBatch::State* g_open = nullptr;
}  // namespace

CommitBatch::CommitBatch() : state_(std::make_unique<State>()), outer_(g_open) {
    g_open = state_.get();
}

CommitBatch::~CommitBatch() {
    state_->CommitQueued();
    g_open = outer_;
}

void CommitBatch::CommitQueued() {
    state_->CommitQueued();
}

bool CommitBatch::Failed(int key) const {
    for (auto it = state_->parts.rbegin(); it != state_->parts.rend(); ++it) {
        if (it->key == key) return it->failed;
    }
    return false;
}

bool CommitBatch::Pending(int key) const {
    for (const Queued& q : state_->queue) {
        if (state_->parts[q.part].key == key) return true;
    }
    return false;
}

CommitPart::CommitPart(int key, int* modified) : batch_(g_open) {
    if (batch_ == nullptr) return;
    batch_->parts.push_back({key, modified, modified != nullptr ? *modified : 0, false});
    index_ = static_cast<int>(batch_->parts.size()) - 1;
    outerIndex_ = batch_->openPart;
    batch_->openPart = index_;
}

CommitPart::~CommitPart() {
    if (batch_ == nullptr) return;
    batch_->openPart = outerIndex_;
    // A writer clears the flag on its own success; a commit of an earlier
    // round that failed has taken it back already and must stay so.
    const Part& part = batch_->parts[static_cast<std::size_t>(index_)];
    if (part.failed && part.modified != nullptr) *part.modified = part.modifiedBefore;
}

bool QueueCommit(std::string_view dataPath, std::string_view bakPath, std::string_view tmpPath) {
    if (g_open == nullptr || !g_open->Queueing()) return false;
    g_open->Queue({std::string(dataPath), std::string(bakPath), std::string(tmpPath), {}, 0});
    return true;
}

bool QueueAfterCommit(std::function<void()> action) {
    if (g_open == nullptr || !g_open->Queueing()) return false;
    g_open->Queue({{}, {}, {}, std::move(action), 0});
    return true;
}

void CommitIfQueued(std::string_view tmpPath) {
    if (g_open == nullptr || g_open->committing) return;
    for (const Queued& q : g_open->queue) {
        if (q.tmp == tmpPath) {
            g_open->CommitQueued();
            return;
        }
    }
}

}  // namespace kvr
