/*
 * Compares a tree of recipes with a tree of baked files and does only the work that is missing.
 * BakeFolder lists the recipes, sets aside those that share a name, turns the rest into jobs,
 * deletes outputs that no job claims, and runs the stale jobs on several threads. A failure is
 * kept as text in its job, so one broken recipe does not stop the others.
 */
#include "bake/Bakery.h"

#include "engine/base/Files.h"
#include "engine/data/Formats.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <thread>

namespace throng {

namespace {

namespace fs = std::filesystem;

// Maker points into the caller's span of bakers, which must outlive the job. An empty Error after
// Run means success.
struct Job {
    const Baker* Maker = nullptr;
    fs::path Recipe;
    std::string Name;
    fs::path Output;
    std::string Error;
};

// Sorted because directory order is unspecified: reports then keep one order from run to run. A
// missing folder counts as empty.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

/// An asset's name is its path without the extension, so two files of one name would both claim it, and the loader
/// would take whichever it met first: a wave beside a sound recipe would play in the recipe's place.
std::vector<std::string> FindSharedNames(std::span<const fs::path> files, std::set<fs::path>& shared) {
    std::map<fs::path, fs::path> byName;
    std::vector<std::string> errors;
    for (const fs::path& file : files) {
        // Boom.sound and Boom.wav in one folder both become the key Boom. The first file keeps the
        // key, so three files of one name give two errors, each naming the first.
        const auto [first, isNew] = byName.emplace(fs::path(file).replace_extension(), file);
        if (isNew)
            continue;
        shared.insert(first->second);
        shared.insert(file);
        errors.push_back(
            fmt::format("{}: has the same name as {}, and two files may not share one: rename or remove one",
                        file.string(), first->second.string()));
    }
    return errors;
}

std::vector<Job> FindJobs(std::span<const Baker> bakers, std::span<const fs::path> files, const BakeOptions& options) {
    std::vector<Job> jobs;
    for (const fs::path& file : files) {
        const auto baker = std::ranges::find(bakers, file.extension().string(), &Baker::RecipeExtension);
        if (baker == bakers.end())
            continue;
        // With recipes in "assets" and output in "out", assets/Models/Hats/Cap.model gets the name
        // Models/Hats/Cap and the output out/Models/Hats/Cap.glb.
        const fs::path relative = file.lexically_relative(options.Recipes);
        fs::path output = options.Output / relative;
        jobs.push_back({&*baker, file, fs::path(relative).replace_extension().generic_string(),
                        output.replace_extension(baker->OutputExtension)});
    }
    return jobs;
}

// Touches only files with an extension that some baker writes. Paths are compared as written, so
// `folder` must be the same path that the jobs' outputs were built from.
int RemoveOrphans(std::span<const Baker> bakers, std::span<const Job> jobs, const fs::path& folder) {
    std::set<fs::path> wanted;
    for (const Job& job : jobs)
        wanted.insert(job.Output);

    int removed = 0;
    for (const fs::path& file : FilesBelow(folder)) {
        const bool isBaked = std::ranges::count(bakers, file.extension().string(), &Baker::OutputExtension) > 0;
        if (isBaked && !wanted.contains(file))
            removed += fs::remove(file);
    }
    return removed;
}

// Equal times count as stale, since the recipe may have changed just after the bake within one
// tick of the clock.
bool IsUpToDate(const Job& job, const BakeOptions& options) {
    return fs::exists(job.Output) &&
           fs::last_write_time(job.Output) > std::max(fs::last_write_time(job.Recipe), options.BakersChanged);
}

void Run(Job& job) {
    try {
        // An interrupted build must not leave half a file that looks up to date.
        const fs::path unfinished = fs::path(job.Output) += ".unfinished";
        WriteFile(unfinished, job.Maker->Bake(ReadYamlFile(job.Recipe), job.Name));
        fs::rename(unfinished, job.Output);
    } catch (const DataError& error) {
        job.Error = error.what();
    } catch (const std::exception& error) {
        job.Error = job.Recipe.string() + ": " + error.what();
    }
    // Removing the old output makes the recipe count as stale next time too. The error code keeps
    // remove from throwing, which on a worker thread would end the program.
    if (std::error_code ignored; !job.Error.empty())
        fs::remove(job.Output, ignored);
}

void RunAll(std::span<Job> jobs) {
    // Each worker draws the next index until none is left, so no two threads touch one job. `next`
    // is declared before `workers`, whose destructor joins the threads, and so outlives them.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(
        std::min<std::size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++)
                Run(jobs[i]);
        });
    }
}

}  // namespace

BakeReport BakeFolder(std::span<const Baker> bakers, const BakeOptions& options) {
    fs::create_directories(options.Output);
    const std::vector<fs::path> files = FilesBelow(options.Recipes);
    std::set<fs::path> shared;
    BakeReport report{.Errors = FindSharedNames(files, shared)};
    std::vector<Job> jobs = FindJobs(bakers, files, options);
    // What such a recipe baked before is removed with it, or it would go on standing in for the recipe.
    std::erase_if(jobs, [&](const Job& job) { return shared.contains(job.Recipe); });
    // Must come before the jobs that are up to date are dropped, or their outputs would look
    // orphaned and be deleted.
    report.Removed = RemoveOrphans(bakers, jobs, options.Output);

    std::erase_if(jobs, [&](const Job& job) { return IsUpToDate(job, options); });
    RunAll(jobs);
    for (const Job& job : jobs) {
        if (job.Error.empty())
            ++report.Baked;
        else
            report.Errors.push_back(job.Error);
    }
    return report;
}

}  // namespace throng
