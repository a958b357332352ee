// A printer that keeps every job: its title, its page count and one recording canvas for the whole
// document (as a real job's canvas keeps its pen, brush and font across pages), where each new page
// writes the line "newpage". The dialog answers as told and counts how often it was shown.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/drawing/printer.h"
#include "support/recording_canvas.h"

namespace kv::test {

class RecordingPrinter final : public platform::Printer {
public:
    struct Job {
        std::string title;
        RecordingCanvas canvas;
        int pages = 1;
        bool ended = false;
    };

    bool answer = true;  // what the dialog answers
    int dialogs = 0;
    bool refuseJobs = false;
    std::string refusal;            // why jobs are refused, as a printer that knows says it
    std::string endFailure;         // not empty: every job's end fails and says this
    std::int32_t pageWidth = 4960;  // A4 at 600 dots an inch
    std::int32_t pageHeight = 7016;
    std::int32_t resolution = 600;
    std::int32_t charWidth = 10;  // the pages' text metrics
    std::int32_t textHeight = 10;
    std::deque<Job> jobs;  // a deque: a job's canvas stays where it is while others start

    bool Dialog() override {
        ++dialogs;
        return answer;
    }
    std::unique_ptr<platform::PrintJob> Begin(const std::string& title) override {
        if (refuseJobs) return nullptr;
        if (!refusal.empty()) return nullptr;
        Job& job = jobs.emplace_back();
        job.title = title;
        job.canvas.charWidth = charWidth;
        job.canvas.textHeight = textHeight;
        return std::make_unique<RecordedJob>(*this, job);
    }
    std::string Error() const override { return refusal; }

private:
    class RecordedJob final : public platform::PrintJob {
    public:
        RecordedJob(RecordingPrinter& printer, Job& job) : printer_(printer), job_(job) {}
        platform::Canvas& GetCanvas() override { return job_.canvas; }
        std::int32_t PageWidth() const override { return printer_.pageWidth; }
        std::int32_t PageHeight() const override { return printer_.pageHeight; }
        std::int32_t Resolution() const override { return printer_.resolution; }
        bool NewPage() override {
            job_.canvas.lines.push_back("newpage");
            ++job_.pages;
            return true;
        }
        bool End() override {
            job_.ended = true;
            return printer_.endFailure.empty();
        }
        std::string Error() const override { return printer_.endFailure; }

    private:
        RecordingPrinter& printer_;
        Job& job_;
    };
};

// Puts a printer in force for a scope.
class PrinterScope {
public:
    explicit PrinterScope(platform::Printer& printer) { platform::SetPrinter(&printer); }
    ~PrinterScope() { platform::SetPrinter(nullptr); }
    PrinterScope(const PrinterScope&) = delete;
    PrinterScope& operator=(const PrinterScope&) = delete;
};

}  // namespace kv::test
