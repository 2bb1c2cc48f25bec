# Fits each case's two models with lavaan by maximum likelihood and checks
# Trelvin's answers against them:
#   Q = exp(-dchisq / N), W = (N - d) / N * dchisq,
#   each equation's R² = the regression R² from the same matrix (solve()).
# The model-implied R² that lavaan reports is not the one the test rests on,
# so R² comes from the regression itself.
#   Rscript compare_with_lavaan.R cases.txt trelvin_answers.txt
suppressPackageStartupMessages(library(lavaan))
args <- commandArgs(trailingOnly = TRUE)
case_lines <- readLines(args[1])
answer_lines <- readLines(args[2])

agrees <- function(trelvin, reference) {
  abs(trelvin - reference) <= max(1e-6 * abs(reference), 1e-9)
}
words <- function(line) strsplit(trimws(line), "[ \t]+")[[1]]

# The cases, as generate_cases.R wrote them.
cases <- list()
i <- 1
while (i <= length(case_lines)) {
  id <- words(case_lines[i])[2]
  n <- as.numeric(words(case_lines[i + 1])[2])
  count <- as.integer(words(case_lines[i + 2])[2])
  rows <- case_lines[(i + 3):(i + 2 + count)]
  full <- count > 0 && !grepl("\t", rows[1])
  if (full) {
    names <- words(rows[1])
    r <- do.call(rbind, lapply(rows[-1], function(l) as.numeric(words(l))))
  } else {
    cells <- lapply(rows, function(l) strsplit(l, "\t")[[1]])
    names <- sapply(cells, `[`, 1)
    r <- diag(length(names))
    for (a in seq_along(cells)) {
      v <- as.numeric(cells[[a]][-1])
      r[a, seq_along(v)] <- v
      r[seq_along(v), a] <- v
    }
  }
  dimnames(r) <- list(names, names)
  i <- i + 3 + count
  path_count <- as.integer(words(case_lines[i])[2])
  paths <- do.call(rbind, lapply(case_lines[(i + 1):(i + path_count)], words))
  i <- i + 1 + path_count
  cases[[id]] <- list(n = n, r = r, cause = as.integer(paths[, 1]), effect = as.integer(paths[, 2]),
                      deleted = paths[, 3] == "deleted")
}

# Trelvin's answers.
answers <- list()
for (line in answer_lines) {
  w <- words(line)
  if (w[1] == "case") {
    id <- w[2]
    answers[[id]] <- list(q = as.numeric(w[4]), w = as.numeric(w[6]), d = as.integer(w[8]), eq = NULL)
  } else {
    answers[[id]]$eq <- rbind(answers[[id]]$eq, as.numeric(w[2:4]))
  }
}

syntax <- function(c, names, smaller) {
  lines <- character()
  for (e in sort(unique(c$effect))) {
    here <- which(c$effect == e)
    terms <- ifelse(smaller & c$deleted[here], paste0("0*", names[c$cause[here]]), names[c$cause[here]])
    lines <- c(lines, paste(names[e], "~", paste(terms, collapse = " + ")))
  }
  paste(lines, collapse = "\n")
}
regression_r2 <- function(r, effect, causes) {
  if (length(causes) == 0) return(0)
  beta <- solve(r[causes, causes, drop = FALSE], r[causes, effect])
  sum(r[causes, effect] * beta)
}
fit <- function(model, c) {
  # The matrix taken as it is (no rescaling by (N - 1) / N), and the
  # likelihood with N: the chi-square is then -N ln of the ratio of
  # determinants, as -N ln Q is.
  lavaan(model, sample.cov = c$r, sample.nobs = c$n, auto.var = TRUE, fixed.x = TRUE,
         sample.cov.rescale = FALSE, likelihood = "normal")
}
chisq <- function(f) lavInspect(f, "test")$standard$stat

failures <- 0
checked <- 0
worst <- 0
report <- function(id, what, trelvin, reference) {
  failures <<- failures + 1
  cat(sprintf("case %s: %s is %.17g in Trelvin, %.17g in R\n", id, what, trelvin, reference))
}
for (id in names(cases)) {
  c <- cases[[id]]
  a <- answers[[id]]
  if (is.null(a)) { cat("case", id, "has no answer from Trelvin\n"); failures <- failures + 1; next }
  names <- rownames(c$r)
  larger <- fit(syntax(c, names, FALSE), c)
  smaller <- fit(syntax(c, names, TRUE), c)
  if (!lavInspect(larger, "converged") || !lavInspect(smaller, "converged")) {
    cat("case", id, ": lavaan did not converge\n"); failures <- failures + 1; next
  }
  dchisq <- chisq(smaller) - chisq(larger)
  d <- sum(c$deleted)
  if (a$d != d) report(id, "d", a$d, d)
  q <- exp(-dchisq / c$n)
  w <- (c$n - d) / c$n * dchisq
  if (!agrees(a$q, q)) report(id, "Q", a$q, q)
  if (!agrees(a$w, w)) report(id, "W", a$w, w)
  worst <- max(worst, abs(a$w - w) / max(abs(w), 1e-3))
  effects <- sort(unique(c$effect))
  if (nrow(a$eq) != length(effects)) report(id, "the equation count", nrow(a$eq), length(effects))
  for (e in effects) {
    row <- which(a$eq[, 1] == e)
    l <- regression_r2(c$r, e, c$cause[c$effect == e])
    s <- regression_r2(c$r, e, c$cause[c$effect == e & !c$deleted])
    if (length(row) != 1) { report(id, paste("equation of", names[e]), NA, l); next }
    if (!agrees(a$eq[row, 2], l)) report(id, paste("R² larger of", names[e]), a$eq[row, 2], l)
    if (!agrees(a$eq[row, 3], s)) report(id, paste("R² smaller of", names[e]), a$eq[row, 3], s)
  }
  checked <- checked + 1
}
cat(sprintf("%d models checked against lavaan %s, %d disagreements; largest relative difference in W %.3g\n",
            checked, packageVersion("lavaan"), failures, worst))
if (failures > 0 || checked < 200) quit(status = 1)
