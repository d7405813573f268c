// The hosted workflow's release job, held to what it must be: run for a version
// tag alone (its tag job's step, run here on a table of names), after every
// other job; the tag and its release checked before anything is built; the
// .deb tried before anything is published; a token only where gh publishes;
// and the permissions its steps need, no more: contents: write to publish, and
// id-token: write with attestations: write only beside a step that attests
// what it publishes. No other job may write. With --self-test, each way the
// job can be broken, made in a copy, must be found.
//   NODE_PATH=DIR node .ci/release-job.js WORKFLOW [--self-test]   DIR holds yaml's package
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const YAML = require('yaml');

const attestAction = /^actions\/(attest|attest-build-provenance)@[0-9a-f]{40}$/;
const runs = (step, what) => typeof step.run === 'string' && step.run.includes(what);

function faults(workflow) {
  const found = [];
  const jobs = workflow.jobs || {};
  const job = jobs.release;
  if (!job) return ['there is no release job'];
  const steps = job.steps || [];

  const others = Object.keys(jobs).filter((name) => name !== 'release');
  const needs = [].concat(job.needs || []);
  for (const name of others)
    if (!needs.includes(name)) found.push(`the release job does not wait for the ${name} job`);
  if (job.if !== "needs.tag.outputs.version == 'yes'")
    found.push(`the release job runs for "${job.if}", not for a version tag alone`);
  const tagStep = ((jobs.tag || {}).steps || []).find((step) => step.id === 'tag');
  if (!tagStep) found.push('the tag job has no step "tag" that says whether the tag is a version');
  else {
    for (const [name, version] of [['v1.1.0', true], ['v10.20.30', true], ['snapshot-2026', false],
      ['vnext', false], ['v1.2', false], ['v1.2.3.4', false], ['v1.2.3-rc1', false], ['1.2.3', false]]) {
      const output = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'tag-')), 'output');
      fs.writeFileSync(output, '');
      execFileSync('bash', ['-e', '-c', tagStep.run],
        { env: { PATH: process.env.PATH, GITHUB_REF_NAME: name, GITHUB_OUTPUT: output }, stdio: 'ignore' });
      const said = fs.readFileSync(output, 'utf8').includes('version=yes');
      fs.rmSync(path.dirname(output), { recursive: true });
      if (said !== version) found.push(`the tag job takes ${name} for ${version ? 'no ' : ''}version tag`);
    }
  }

  const at = (what) => steps.findIndex((step) => runs(step, what));
  const order = ['.ci/publish-release check', '.ci/release ', '.ci/try-deb', '.ci/publish-release upload'];
  const places = order.map(at);
  places.forEach((place, i) => { if (place < 0) found.push(`no step of the release job runs ${order[i]}`); });
  for (let i = 1; i < places.length; i++)
    if (places[i - 1] > places[i]) found.push(`${order[i]} runs before ${order[i - 1]}`);
  const attests = steps.filter((step) => typeof step.uses === 'string' && step.uses.startsWith('actions/attest'));
  for (const step of attests) {
    if (!attestAction.test(step.uses)) found.push(`${step.uses} is not pinned by its commit`);
    if (((step.with || {})['subject-path'] || '').trim() !== 'build/release/*')
      found.push('the attestation is not of every file the release publishes, build/release/*');
    const place = steps.indexOf(step);
    if (place < places[1] || place > places[3]) found.push('the attestation is not made between the build and the publishing');
  }
  for (const step of steps) {
    const env = JSON.stringify(step.env || {}) + JSON.stringify(step.with || {});
    if (/github\.token|secrets\./.test(env) && !runs(step, '.ci/publish-release'))
      found.push(`a step that does not publish gets a token: ${step.name || step.uses}`);
  }
  if (JSON.stringify(job.env || {}).match(/github\.token|secrets\./))
    found.push('the release job gives every step a token');

  const needed = { contents: 'write' };
  if (attests.length > 0) Object.assign(needed, { 'id-token': 'write', attestations: 'write' });
  const given = job.permissions;
  if (typeof given !== 'object' || given === null)
    found.push(`the release job's permissions are ${JSON.stringify(given)}, not ${JSON.stringify(needed)}`);
  else {
    for (const [scope, level] of Object.entries(given))
      if (needed[scope] !== level) found.push(`the release job is given ${scope}: ${level}, which it does not need`);
    for (const [scope, level] of Object.entries(needed))
      if (given[scope] !== level) found.push(`the release job lacks ${scope}: ${level}`);
  }
  const readOnly = (permissions) => permissions === undefined || permissions === 'read-all' ||
    (typeof permissions === 'object' && permissions !== null &&
      Object.values(permissions).every((level) => level === 'read' || level === 'none'));
  if (!readOnly(workflow.permissions)) found.push('the workflow gives every job more than reading');
  for (const name of others)
    if (!readOnly(jobs[name].permissions)) found.push(`the ${name} job may write`);
  return found;
}

// Each way to break the job, and a right one that attests.
const attestStep = { uses: 'actions/attest@' + 'a'.repeat(40), with: { 'subject-path': 'build/release/*' } };
const beforeUpload = (job, step) => job.steps.splice(job.steps.findIndex((s) => runs(s, '.ci/publish-release upload')), 0, step);
const breakings = {
  more_permissions: (job) => { job.permissions.packages = 'write'; },
  write_all: (job) => { job.permissions = 'write-all'; },
  no_permissions: (job) => { delete job.permissions; },
  attestation_permissions_without_attesting: (job) => { Object.assign(job.permissions, { 'id-token': 'write', attestations: 'write' }); },
  attesting_without_its_permissions: (job) => { beforeUpload(job, attestStep); },
  attesting_with_more_permissions: (job) => {
    beforeUpload(job, attestStep);
    Object.assign(job.permissions, { 'id-token': 'write', attestations: 'write', actions: 'write' });
  },
  attesting_by_tag: (job) => {
    beforeUpload(job, { ...attestStep, uses: 'actions/attest@v4' });
    Object.assign(job.permissions, { 'id-token': 'write', attestations: 'write' });
  },
  attesting_one_file: (job) => {
    beforeUpload(job, { ...attestStep, with: { 'subject-path': 'build/release/SHA256SUMS' } });
    Object.assign(job.permissions, { 'id-token': 'write', attestations: 'write' });
  },
  any_tag: (job) => { job.if = "github.ref_type == 'tag'"; },
  not_waiting: (job) => { job.needs = ['tag', 'linux']; },
  built_before_checked: (job) => { job.steps.push(job.steps.splice(job.steps.findIndex((s) => runs(s, '.ci/publish-release check')), 1)[0]); },
  not_tried: (job) => { job.steps = job.steps.filter((s) => !runs(s, '.ci/try-deb')); },
  token_in_build: (job) => { const build = job.steps.find((s) => runs(s, '.ci/release ')); build.env = { GH_TOKEN: '${{ github.token }}' }; },
  any_tag_a_version: (job, workflow) => { workflow.jobs.tag.steps[0].run = 'echo version=yes >>"$GITHUB_OUTPUT"'; },
  another_job_writes: (job, workflow) => { workflow.jobs.linux.permissions = { contents: 'write' }; },
};

const workflow = YAML.parse(fs.readFileSync(process.argv[2], 'utf8'));
const found = faults(workflow);
if (found.length > 0) {
  console.error(`${process.argv[2]}:\n  ${found.join('\n  ')}`);
  process.exit(1);
}
if (process.argv[3] === '--self-test') {
  const copy = () => JSON.parse(JSON.stringify(workflow));
  const right = copy();
  breakings.attesting_without_its_permissions(right.jobs.release, right);
  Object.assign(right.jobs.release.permissions, { 'id-token': 'write', attestations: 'write' });
  const wrong = faults(right);
  if (wrong.length > 0) {
    console.error(`a release job that attests, with the permissions for it, is refused:\n  ${wrong.join('\n  ')}`);
    process.exit(1);
  }
  for (const [name, breakIt] of Object.entries(breakings)) {
    const broken = copy();
    breakIt(broken.jobs.release, broken);
    if (faults(broken).length === 0) {
      console.error(`release job check: ${name} passes, but should not`);
      process.exit(1);
    }
  }
}
